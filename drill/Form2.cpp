// The Options dialog: its rows, the pair rule with each row's dependent enabling, and OK.
#include "drill/Form2.h"

#include "common/FormPlacement.h"
#include "common/HelpCalls.h"
#include "drill/CardChoice.h"
#include "drill/CardSetFile.h"
#include "drill/CardWindowLink.h"
#include "drill/CardWindowState.h"
#include "drill/DialogBackground.h"
#include "drill/DrillOptions.h"
#include "platform/CommandButton.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/OldFonts.h"
#include "platform/Twips.h"

#include <QLocale>

#include <cmath>

namespace drill
{

namespace
{

// Builds the options dialog from one table of rows, fills it from the drill's option variables
// when it loads, and writes them back in ApplyOptions, which OK runs. Each row is a Yes/No pair,
// and when a pair settles, ApplyDependentRules enables or greys the rows and lists that depend on
// it. ApplyOptions checks both lists before it stores anything, then forces the same dependencies
// on the stored options, restarts the session if the card order calls for it, redraws the card
// window and unloads.
constexpr int Yes = CheckBoxPair::Yes;
constexpr int No = CheckBoxPair::No;

// The rows from top to bottom: the pair, its label, the label's caption and the help topic of
// both.
struct OptionRow
{
    // Check and Label are indexed by these numbers, not by the row's place: the third row is pair
    // 5 with label 7, so its boxes are Check[5] and its caption is Label[7]. A new number must fit
    // the arrays of 10 and 12 in the header.
    int pair;
    int label;
    const char* caption;
    int topic;
};

constexpr std::array<OptionRow, 8> Rows = {{
    {1, 3, "Show Cards In Random Order", 800},
    {2, 4, "Show All Cards In Group", 900},
    {5, 7, "Limit Correctly Answered Cards ", 1000},
    {4, 6, "Keep Statistics", 1200},
    {6, 8, "Input Answers", 1300},
    {7, 9, "Query Incorrect Answers", 1400},
    {8, 10, "Correct Answer Display", 1500},
    {9, 11, "Show Status Bar", 1600},
}};

constexpr int ButtonsTopic = 1700;

// Positions and sizes are in twips. Row i, counted from 0, stands at 600 + 480 * i, so the eighth
// row starts at 3960 and ends at 4260.
constexpr double LabelLeft = 120;
constexpr double LabelWidth = 2440;
constexpr double YesLeft = 2600;
constexpr double NoLeft = 3000;
constexpr double BoxSide = 300;
constexpr double ListLeft = 3360;
constexpr double ListWidth = 700;
constexpr double HeadingTop = 180;
constexpr double FirstRowTop = 600;
constexpr double RowStep = 480;

void ShowTopicOnRightPress(Qt::MouseButton button, int topic)
{
    if (button == Qt::RightButton)
        common::ShowHelpTopic(topic);
}

} // namespace

// Reads the number in the C locale, so the decimal sign is a point whatever the system's settings.
// The fraction is cut off, not rounded: "12.9" gives 12, while "0.9" becomes 0 and is refused.
std::optional<long> ListNumber(const QString& text)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    // The range is tested after the cut, so "32767.5" passes as 32767. The upper bound lets
    // ApplyOptions narrow the limit to 16 bits without loss.
    const double whole = std::trunc(number);
    if (whole < 1 || whole > 32767)
        return std::nullopt;
    return static_cast<long>(whole);
}

Form2::Form2(CardWindowLink& cardWindow)
    : platform::Form(cardWindow.AsForm().window()), cardWindow_(cardWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Memorel Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(platform::TwipsToPixelsX(4188), platform::TwipsToPixelsY(5200));

    const QFont bold = platform::OldFont(QStringLiteral("MS Sans Serif"), 8, true);
    auto* yesHeading = new platform::Label(this, QStringLiteral("Label1"), QStringLiteral("Yes"));
    auto* noHeading = new platform::Label(this, QStringLiteral("Label2"), QStringLiteral("No"));
    for (auto [heading, left] : {std::pair{yesHeading, YesLeft}, std::pair{noHeading, NoLeft}})
    {
        heading->setFont(bold);
        heading->adjustSize();
        heading->move(platform::TwipsToPixelsX(left), platform::TwipsToPixelsY(HeadingTop));
    }

    double top = FirstRowTop;
    for (const OptionRow& row : Rows)
    {
        auto* label = new platform::Label(this, QStringLiteral("Label%1").arg(row.label),
                                          QString::fromUtf8(row.caption));
        platform::PlaceTwips(label, LabelLeft, top, LabelWidth, BoxSide);
        Label[row.label] = label;
        auto pair = std::make_unique<CheckBoxPair>(this, QStringLiteral("Check%1").arg(row.pair));
        platform::PlaceTwips(&pair->Box(Yes), YesLeft, top, BoxSide, BoxSide);
        platform::PlaceTwips(&pair->Box(No), NoLeft, top, BoxSide, BoxSide);
        const int topic = row.topic;
        label->onMouseDown = [topic](Qt::MouseButton button) { ShowTopicOnRightPress(button, topic); };
        pair->onMouseDown = [topic](Qt::MouseButton button) { ShowTopicOnRightPress(button, topic); };
        const int number = row.pair;
        pair->onSettled = [this, number] { ApplyDependentRules(number); };
        // Moving the pointer does not move the pair itself, so the handlers and positions set
        // above stay valid.
        Check[row.pair] = std::move(pair);
        top += RowStep;
    }

    // The lists stand beside rows 2 and 3.
    const double listTop = FirstRowTop + RowStep;
    // Each list is 360 high against the row's 300 and starts 30 above it, which centres it on the
    // row: Combo1 at 1050 for the row at 1080, Combo3 at 1530 for the row at 1560.
    Combo1 = new platform::ComboBox(this, QStringLiteral("Combo1"));
    platform::PlaceTwips(Combo1, ListLeft, listTop - 30, ListWidth, BoxSide + 60);
    Combo3 = new platform::ComboBox(this, QStringLiteral("Combo3"));
    platform::PlaceTwips(Combo3, ListLeft, listTop + RowStep - 30, ListWidth, BoxSide + 60);

    // After eight rows top is 600 + 8 * 480 = 4440, so the buttons start at 4620 and end at 5020,
    // inside the dialog's fixed height of 5200. A ninth row would need a taller dialog.
    const double buttonsTop = top + 180;
    Command1 = new platform::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    Command2 = new platform::CommandButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    Command3 = new platform::CommandButton(this, QStringLiteral("Command3"), QStringLiteral("Help"));
    double left = 180;
    for (platform::CommandButton* button : {Command1, Command2, Command3})
    {
        platform::PlaceTwips(button, left, buttonsTop, 1140, 400);
        button->onMouseDown = [](Qt::MouseButton pressed) { ShowTopicOnRightPress(pressed, ButtonsTopic); };
        left += 1290;
    }
    Command1->setDefault(true);
    Command2->SetCancel(true);
    Command1->onClick = [this] { ApplyOptions(); };
    // Cancel has nothing to undo, since the dialog does not write the option variables before
    // ApplyOptions.
    Command2->onClick = [this] { Unload(); };
    Command3->onClick = [] { common::ShowHelpTopic(ButtonsTopic); };
}

Form2::~Form2() = default;

void Form2::PrepareOptionsDialog()
{
    ApplyDialogBackground(*this);

    common::CenterAndKeepFormOnScreen(*this, &cardWindow_.AsForm());
    // Keeps the left and top edges from being negative, whatever the centring gave.
    MoveTwips(std::max(0.0, LeftTwips()), std::max(0.0, TopTwips()));

    const auto check = [this](int pair, bool on) { Check[pair]->SetValue(on ? Yes : No, true); };
    check(9, cardWindow_.StatusBarVisible());
    check(4, KeepStatistics);
    check(2, ShowAllCards);
    check(1, RandomOrder);
    check(6, InputAnswers);
    check(7, QueryIncorrectAnswers);
    check(8, CorrectAnswerDisplay);
    // This option is a number used as a flag: any value but 0 shows as Yes.
    check(5, LimitCorrectlyAnswered != 0);

    Combo1->clear();
    Combo1->addItems({QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("30"),
                      QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("75"),
                      QStringLiteral("100")});
    // The text may be a number the list does not offer, such as 25. ApplyOptions compares it with
    // the same variable to tell whether a disabled list was left alone.
    Combo1->SetText(QString::number(CardsPerSession));
    Combo1->setEnabled(!ShowAllCards);

    Combo3->clear();
    for (int limit = 1; limit <= 8; ++limit)
        Combo3->addItem(QString::number(limit));
    Combo3->SetText(QString::number(CorrectStreakLimit));
    Combo3->setEnabled(LimitCorrectlyAnswered != 0);
}

// Sets only what is enabled, not what is chosen; ApplyOptions turns the dependent options off when
// it stores them.
void Form2::ApplyDependentRules(int pair)
{
    // Labels 9 and 10 are the captions of pairs 7 and 8, so each caption greys together with its
    // boxes.
    const auto enableAnswerChecks = [this](bool enabled) {
        Label[9]->setEnabled(enabled);
        Label[10]->setEnabled(enabled);
        Check[7]->SetEnabled(enabled);
        Check[8]->SetEnabled(enabled);
    };
    switch (pair)
    {
    case 2:
        Combo1->setEnabled(Check[2]->IsChecked(No));
        break;
    case 5:
        Combo3->setEnabled(Check[5]->IsChecked(Yes));
        break;
    case 6:
        enableAnswerChecks(!Check[6]->IsChecked(No));
        break;
    case 4:
        // Without statistics nothing is typed, so nothing typed can be queried or confirmed.
        if (Check[4]->IsChecked(No))
        {
            Label[8]->setEnabled(false);
            Check[6]->SetEnabled(false);
            enableAnswerChecks(false);
        }
        else
        {
            Label[8]->setEnabled(true);
            Check[6]->SetEnabled(true);
            // Turning statistics on again must not simply enable pairs 7 and 8: they still depend
            // on pair 6, which may stand at No.
            enableAnswerChecks(!Check[6]->IsChecked(No));
        }
        break;
    default:
        break;
    }
}

void Form2::ApplyOptions()
{
    // A disabled list left as the dialog filled it keeps its value, even one from the options
    // file that could not be typed (0, say): else OK could never close the dialog. The value
    // does not act while its row is off.
    const auto listValue = [](const platform::ComboBox* list, long current) -> std::optional<long> {
        if (!list->isEnabled() && list->Text() == QString::number(current))
            return current;
        return ListNumber(list->Text());
    };
    // Both lists are read before the first store, so a refusal leaves the options as they were. If
    // both are unusable, the message speaks of the number of cards first.
    const std::optional<long> sessionLength = listValue(Combo1, CardsPerSession);
    const std::optional<long> limit = listValue(Combo3, CorrectStreakLimit);
    if (!sessionLength || !limit)
    {
        platform::MessageBox(!sessionLength ? u"Please choose the number of cards from the list, or type a "
                                              u"whole number from 1 to 32767."
                                            : u"Please choose the number of correct answers from the list, "
                                              u"or type a whole number from 1 to 32767.",
                             u"Memorel", platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
        return;
    }

    LimitCorrectlyAnswered = Check[5]->IsChecked(No) ? 0 : -1;
    CorrectAnswerDisplay = !Check[8]->IsChecked(No);
    QueryIncorrectAnswers = !Check[7]->IsChecked(No);
    InputAnswers = !Check[6]->IsChecked(No);
    cardWindow_.SetStatusBarVisible(!Check[9]->IsChecked(No));
    KeepStatistics = !Check[4]->IsChecked(No);

    // With 10 chosen and 14 cards in the history, the running session's total becomes 14, while
    // CardsPerSession below still takes the 10.
    if (Check[2]->IsChecked(No))
    {
        ShowAllCards = false;
        // A session never ends before the cards it has already shown.
        CardSet.SessionCardTotal = std::max<long>(*sessionLength, HistoryEntryCount());
    }
    else
        ShowAllCards = true;

    CardsPerSession = *sessionLength;
    CorrectStreakLimit = static_cast<std::int16_t>(*limit);

    // Only a change from random to fixed order restarts the session: a fixed pass starts at the
    // first verb.
    const bool restart = RandomOrder && Check[1]->IsChecked(No);
    // The old RandomOrder had to be compared before it is overwritten below. The result is kept in
    // restart because the new card is chosen only once the options are settled.
    if (restart)
    {
        ResetSession();
        UpdateStatusBar(0);
    }
    RandomOrder = !Check[1]->IsChecked(No);

    // The order matters: no statistics turns typed answers off, and that in turn turns off the
    // query and the answer display, whatever the greyed rows hold.
    if (!KeepStatistics)
        InputAnswers = false;
    if (!InputAnswers)
    {
        QueryIncorrectAnswers = false;
        CorrectAnswerDisplay = false;
        CardWindow.AnswerBoxVisible = false;
        CardWindow.PronounPrefixVisible = false;
    }

    // Choosing the card comes after the stores above, so that it works with the new options, and
    // before ShowCardState, which draws the result.
    if (restart)
        ShowNextCard();
    cardWindow_.ShowCardState();
    Unload();
}

} // namespace drill
