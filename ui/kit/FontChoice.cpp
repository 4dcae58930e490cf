#include "ui/kit/FontChoice.h"

#include <QFont>
#include <QFontDatabase>
#include <QMap>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace {

// A family with no styles is not installed (hasFamily would also ask fontconfig for aliases,
// which Qt's own matching does not, at more cost than it saves).
bool Installed(const QString &family)
{
    return !QFontDatabase::styles(family).isEmpty();
}

// Qt meets a family that is not installed with a search of all fonts for its fallbacks, and a
// font with substitutes with a search for the fallbacks of the one it finds, once for every font
// made from them. Asked for the first installed one alone, Qt searches for fallbacks only if a
// character is missing from it.
QString InstalledFamily(const QString &family)
{
    if (Installed(family))
        return family;
    const QStringList substitutes = QFont::substitutes(family);
    const auto found = std::find_if(substitutes.begin(), substitutes.end(), Installed);
    return found != substitutes.end() ? *found : family;
}

// Qt takes the first foundry that offers a family, and FreeType opens a Type 1 file some ten
// times slower than an OpenType or TrueType file of the same face: it decrypts and parses the
// whole font. Debian's URW fonts come from one foundry in Type 1 and from another in OpenType.
// The foundry that offers the family in no Type 1 file, where another offers it in Type 1.
QString FoundryWithoutType1(const QString &family)
{
    const QByteArray name = family.toUtf8();
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr),
        FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FOUNDRY, FC_FONTFORMAT, nullptr), FcObjectSetDestroy);
    if (!pattern || !objects)
        return {};
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    if (!fonts)
        return {};
    QMap<QString, bool> type1; // whether each foundry offers the family in a Type 1 file
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8 *foundry = nullptr;
        FcChar8 *format = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FOUNDRY, 0, &foundry) != FcResultMatch
            || FcPatternGetString(fonts->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch)
            continue;
        const QString key = QString::fromUtf8(reinterpret_cast<const char *>(foundry));
        type1[key]
            = type1.value(key) || qstrcmp(reinterpret_cast<const char *>(format), "Type 1") == 0;
    }
    if (!type1.values().contains(true))
        return {};
    return type1.key(false);
}

QString Chosen(const QString &family)
{
    const QString installed = InstalledFamily(family);
    const QString foundry = FoundryWithoutType1(installed);
    return foundry.isEmpty() ? installed : installed + QStringLiteral(" [") + foundry + u']';
}

} // namespace

QString ChosenFamily(const QString &family)
{
    static QMap<QString, QString> chosen;
    auto known = chosen.constFind(family);
    if (known == chosen.cend())
        known = chosen.insert(family, Chosen(family));
    return *known;
}
