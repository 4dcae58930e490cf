/*
 * Shared helpers for the fuzz targets. FuzzInput hands out values from the front of the fuzzer's
 * bytes: Byte and Double consume bytes, while Rest returns whatever is left without consuming it.
 * FUZZ_CHECK aborts so the fuzzer records the input. SilenceMessages installs a message service
 * that discards every message, so no run blocks on or prints one.
 */
#pragma once

#include "arith/CalcErrors.h"
#include "messages/MessageService.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// Takes values off the front of the fuzzer's bytes; zeros once they run out.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {}

    double Double()
    {
        double v = 0;
        Take(&v, sizeof v);
        return v;
    }
    std::uint8_t Byte()
    {
        std::uint8_t b = 0;
        Take(&b, 1);
        return b;
    }
    // Rest does not advance, so it is meant to be the last read.
    std::string Rest() { return std::string(reinterpret_cast<const char *>(m_data), m_size); }

private:
    // Take copies at most the bytes that remain. A short read leaves the tail of the
    // zero-initialised target as it was: with 3 bytes left, Double fills 3 bytes of v and the
    // other 5 stay 0.
    void Take(void *out, std::size_t n)
    {
        const std::size_t k = n < m_size ? n : m_size;
        std::memcpy(out, m_data, k);
        m_data += k;
        m_size -= k;
    }
    const std::uint8_t *m_data;
    std::size_t m_size;
};

// The do/while(0) wrapper makes the macro a single statement, so it stays correct after an
// unbraced if.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            std::abort();                                                                          \
    } while (0)

inline void SilenceMessages()
{
    SetMessageService([](const std::string &, const std::string &) {});
}

// The core's arithmetic errors: the only errors a calculation on numbers may raise.
inline bool IsFloatingPointMessage(const std::string &message)
{
    return message == "Invalid floating point operation"
           || message == "Floating point division by zero" || message == "Floating point overflow";
}
