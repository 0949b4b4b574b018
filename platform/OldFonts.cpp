// Old font names on an installed family.
#include "platform/OldFonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace platform
{

namespace
{

struct LookAlike
{
    const char* family;
    std::array<const char*, 3> candidates;
};

constexpr std::array<LookAlike, 7> LookAlikes = {{
    {"MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"}},
    {"Microsoft Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "DejaVu Sans", "Sans Serif"}},
    {"MS Serif", {"Liberation Serif", "Times New Roman", "DejaVu Serif"}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif", "Serif"}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono", "Monospace"}},
    {"System", {"Liberation Sans", "DejaVu Sans", "Sans Serif"}},
}};

} // namespace

QString InstalledFamily(const QString& family)
{
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return family;
    for (const LookAlike& entry : LookAlikes)
    {
        if (family.compare(QLatin1String(entry.family), Qt::CaseInsensitive) != 0)
            continue;
        for (const char* candidate : entry.candidates)
            if (installed.contains(QLatin1String(candidate), Qt::CaseInsensitive))
                return QLatin1String(candidate);
    }
    return family;
}

QFont OldFont(const QString& family, double points, bool bold)
{
    QFont font(InstalledFamily(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace platform
