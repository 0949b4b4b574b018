// The program's help calls, handed to the platform's help viewer on the one help file.
#include "common/HelpCalls.h"

#include "common/ResourceStrings.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>

namespace common
{

namespace
{

std::filesystem::path HelpFilePath;

// Until start-up sets the help file: the help file's name from the string table, in the
// program's folder.
std::filesystem::path DefaultHelpFile()
{
    const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdU16String();
    return folder / std::filesystem::path(HelpFileName);
}

} // namespace

void SetHelpFile(const std::filesystem::path& file)
{
    HelpFilePath = file;
}

const std::filesystem::path& HelpFile()
{
    static std::filesystem::path fallback;
    if (!HelpFilePath.empty())
        return HelpFilePath;
    fallback = DefaultHelpFile();
    return fallback;
}

void ShowHelpContents()
{
    platform::ShowHelp(HelpFile(), platform::HelpCommand::Contents);
}

void SearchHelpTopics()
{
    platform::ShowHelp(HelpFile(), platform::HelpCommand::Search);
}

void ShowHelpTopic(int topic)
{
    platform::ShowHelp(HelpFile(), platform::HelpCommand::Topic, topic);
}

} // namespace common
