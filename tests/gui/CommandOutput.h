// What a shell command prints, for the printing tests that read PDF files with poppler's tools.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace printtest
{

inline std::string CommandOutput(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return {};
    std::string text;
    char buffer[4096];
    while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe.get()))
        text.append(buffer, read);
    return text;
}

} // namespace printtest
