// Reads states of tools/if97_reference.py (region,p,T,v,h,s,u,cp,cv,w per line) on standard
// input and checks the engine against them. Exit code 0 when every value agrees.

#include "if97/If97.h"

#include "If97TestSupport.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

int main()
{
    int rows = 0;
    int failures = 0;
    double worst = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::array<double, 10> c{};
        std::istringstream in(line);
        for (double &value : c) {
            in >> value;
            in.ignore(1, ',');
        }
        if (!in && !in.eof()) {
            std::cerr << "unreadable line: " << line << '\n';
            return 1;
        }
        ++rows;
        const double p = c[1];
        const double T = c[2];
        const If97::Properties pr = If97::PropertiesPT(p, T);
        const std::array<double, 7> ours{pr.v, pr.h, pr.s, pr.u, pr.cp, pr.cv, pr.w};
        bool ok = static_cast<int>(If97::RegionPT(p, T)) == static_cast<int>(c[0]);
        for (std::size_t k = 0; k < ours.size(); ++k) {
            const double deviation = RelativeTo(ours[k], c[3 + k]);
            worst = std::max(worst, deviation);
            ok = ok && deviation <= RelReference;
        }
        if (!ok) {
            ++failures;
            std::cerr << "disagrees: " << line << '\n';
        }
    }
    std::printf("%d states, largest relative deviation %.3g, %d disagree\n", rows, worst, failures);
    // No rows means the reference did not run, which must not pass.
    return rows > 0 && failures == 0 ? 0 : 1;
}
