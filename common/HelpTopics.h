// Help context numbers of the main window's tool buttons: a right-button press on a button
// opens its topic in the help file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace common
{

struct HelpTopicEntry
{
    std::string_view Control; // the control's objectName
    std::int16_t Topic;
};

inline constexpr std::array<HelpTopicEntry, 5> MainWindowHelpTopics = {{
    {"SSRibbon1", 100}, // print
    {"SSRibbon2", 200}, // search
    {"SSRibbon3", 300}, // pronominal
    {"SSRibbon4", 400}, // first choice
    {"SSRibbon5", 400}, // second choice: the same page explains both choices
}};

inline constexpr int RightMouseButton = 2;

// The topic to show for a mouse-down on a main-window control, or 0 for none: only the right
// button opens help, and only on a control the table lists.
constexpr std::int16_t HelpTopicForMouseDown(std::string_view control, int button)
{
    if (button != RightMouseButton)
        return 0;
    for (const HelpTopicEntry& entry : MainWindowHelpTopics)
        if (entry.Control == control)
            return entry.Topic;
    return 0;
}

} // namespace common
