// The check of a card-set path chosen in a file dialog.
#include "drill/CardSetPaths.h"

#include "platform/Dialogs.h"

namespace drill
{

bool AcceptCardSetPath(const std::u16string& path)
{
    if (path.find_first_of(u"\r\n") == std::u16string::npos)
        return true;
    platform::MessageBox(u"Memorel cannot use a file whose name holds a line break. Please choose "
                         u"another name.",
                         u"Memorel", platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    return false;
}

} // namespace drill
