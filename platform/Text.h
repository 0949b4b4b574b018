// Conversions between the core's UTF-16 text and Qt's.
#pragma once

#include <QString>

#include <string>

namespace platform
{

inline QString ToQString(const std::u16string& text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string FromQString(const QString& text)
{
    return text.toStdU16String();
}

} // namespace platform
