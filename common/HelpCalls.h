// The program's help calls: the contents, the keyword search, and a topic by number, all on
// the one help file set at start-up.
#pragma once

#include <filesystem>

namespace common
{

void SetHelpFile(const std::filesystem::path& file);
const std::filesystem::path& HelpFile();

void ShowHelpContents();
void SearchHelpTopics();
void ShowHelpTopic(int topic);

} // namespace common
