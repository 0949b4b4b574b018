// The card texts (forms, descriptions, pronoun prefixes, pronominal infinitives, masked
// definitions), and the front and back of each kind of card with the verdict on its answer.
#include "drill/CardFaces.h"

#include "CardTestSupport.h"

using namespace drill;
using cardtest::CardTest;
using cardtest::Utf8;
using cardtest::FindVerb;

namespace
{

// Checks the text layer of the drill cards from the bottom up: first the strings a card is built
// from, then the front and back faces that put them together. A card is a verb number, a tense, a
// person and a direction, and the front's pronoun prefix is handed to the back together with the
// typed text to reach a verdict. The plain or pronominal use is not part of the card: it sits in
// the global conjugation::PronominalMode, so a test sets it before the calls that depend on it,
// and it stays in force for the calls that follow.
class CardFacesTest : public CardTest
{
};

} // namespace

TEST_F(CardFacesTest, GetConjugatedFormReadsTheCellOfEachDrillTense)
{
    struct Case
    {
        const char16_t* verb;
        int tense;
        // Persons 1 to 3 are the singular and 4 to 6 the plural. Card tests below pass 7 for the
        // participles, which have no person.
        int person;
        const char16_t* form;
    };
    // Tenses run from 1 to 16, so 0 and 17 sit just outside, as do persons 0 and 7 for a tense
    // that has persons; each yields an empty string instead of a neighbouring cell. The aller row
    // covers the auxiliary être with a plural agreement, and boumer a verb that has a third person
    // with ça but no first person.
    const Case cases[] = {
        {u"parler", 1, 1, u"je parle"},
        {u"parler", 2, 4, u"nous parlions"},
        {u"parler", 3, 6, u"ils parlèrent"},
        {u"parler", 4, 2, u"tu parleras"},
        {u"parler", 5, 1, u"je parlerais"}, // the conditionnel is the engine's last block
        {u"parler", 6, 3, u"qu'il parle"},
        {u"parler", 7, 5, u"que vous parlassiez"},
        {u"parler", 8, 4, u"parlant"}, // the participles ignore the person
        {u"parler", 9, 1, u"j'ai parlé"},
        {u"parler", 10, 6, u"ils avaient parlé"},
        {u"parler", 11, 3, u"il eut parlé"},
        {u"parler", 12, 4, u"nous aurons parlé"},
        {u"parler", 13, 2, u"tu aurais parlé"},
        {u"parler", 14, 1, u"que j'aie parlé"},
        {u"parler", 15, 6, u"qu'ils eussent parlé"},
        {u"parler", 16, 1, u"parlé"},
        {u"parler", 0, 1, u""},
        {u"parler", 17, 1, u""},
        {u"parler", 1, 0, u""},
        {u"parler", 1, 7, u""},
        {u"aller", 9, 4, u"nous sommes allés"},
        {u"boumer", 1, 3, u"ça boume"},
        {u"boumer", 1, 1, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(GetConjugatedForm(FindVerb(c.verb), c.tense, c.person)), Utf8(c.form))
            << Utf8(c.verb) << " tense " << c.tense << " person " << c.person;

    // Verb numbers start at 1 and end at VerbCount, so these two are the nearest numbers outside
    // the lexicon.
    EXPECT_EQ(GetConjugatedForm(0, 1, 1), u"");
    EXPECT_EQ(GetConjugatedForm(lexicon::VerbCount + 1, 1, 1), u"");

    // Set only after the table, whose rows expect plain forms. With the mode on, laver takes its
    // reflexive pronoun and the auxiliary être.
    conjugation::PronominalMode = 1;
    EXPECT_EQ(Utf8(GetConjugatedForm(FindVerb(u"laver"), 9, 1)), "je me suis lavé");
    // A verb without a pronominal use is conjugated plainly, and the card reads that back.
    EXPECT_EQ(Utf8(GetConjugatedForm(FindVerb(u"finir"), 1, 1)), "je finis");
    // The finir call itself put the global back to 0. Code that asks for a form can therefore find
    // the mode changed afterwards, and must set it again before it asks for another verb's
    // pronominal form.
    EXPECT_EQ(conjugation::PronominalMode, 0);
}

TEST_F(CardFacesTest, DescribeForm)
{
    struct Case
    {
        int tense;
        int person;
        const char16_t* text;
    };
    // The text is a person part followed by a tense part, and either can drop out. Tense 17 has no
    // name, which leaves the person part with its trailing space; person 0 has no person part,
    // which leaves "de l'imparfait de l'indicatif". The participles have their own wording and
    // take no person.
    const Case cases[] = {
        {1, 1, u"la première personne du singulier du présent de l'indicatif"},
        {4, 6, u"la troisième personne du pluriel du futur"},
        {5, 2, u"la seconde personne du singulier du conditionnel"},
        {14, 4, u"la première personne du pluriel du passé du subjonctif"},
        {15, 5, u"la seconde personne du pluriel du plus-que-parfait du subjonctif"},
        {16, 7, u"le participe passé"},
        {8, 7, u"le participe présent"},
        {10, 3, u"la troisième personne du singulier du plus-que-parfait de l'indicatif"},
        {17, 3, u"la troisième personne du singulier "},
        {2, 0, u"de l'imparfait de l'indicatif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(DescribeForm(c.tense, c.person)), Utf8(c.text)) << c.tense << "/" << c.person;
}

TEST_F(CardFacesTest, PronounPrefixOfAForm)
{
    struct Case
    {
        const char16_t* form;
        int tense;
        int person;
        const char16_t* prefix;
    };
    // Tense and person alone do not settle the prefix, so the form is consulted: "j'aime" and "je
    // me lave" are both tense 1, person 1, yet give "j'" and "je ". In the same way ça replaces il
    // only when the form has it. The last two rows are forms too short to hold a pronoun; they
    // must still return a prefix, and it is the elided one.
    const Case cases[] = {
        {u"j'aime", 1, 1, u"j'"},
        {u"je me lave", 1, 1, u"je "},
        {u"que j'aime", 6, 1, u"que j'"},
        {u"que je me lave", 7, 1, u"que je "},
        {u"que j'aie aimé", 14, 1, u"que j'"},
        {u"tu aimes", 1, 2, u"tu "},
        {u"il aime", 2, 3, u"il "},
        {u"qu'il aime", 6, 3, u"qu'il "},
        {u"que nous aimions", 6, 4, u"que nous "},
        {u"que vous eussiez aimé", 15, 5, u"que vous "},
        {u"qu'ils aiment", 6, 6, u"qu'ils "},
        {u"ça boume", 1, 3, u"ça "},
        {u"ça a boumé", 9, 3, u"ça "},
        {u"que ça boume", 6, 3, u"que ça "},
        {u"aimé", 16, 7, u""},
        {u"aimant", 8, 7, u""},
        {u"", 1, 1, u"j'"},
        {u"q", 6, 1, u"que j'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(PronounPrefixOf(c.form, c.tense, c.person)), Utf8(c.prefix)) << Utf8(c.form);
}

// The engine names the pronominal infinitive; the card's word takes it for any card verb and
// rejects a number outside the lexicon before it could wrap into a 16-bit verb.
TEST_F(CardFacesTest, GetPronominalInfinitive)
{
    EXPECT_EQ(Utf8(GetPronominalInfinitive(FindVerb(u"habiller"))), "s'habiller");
    // Cut to 16 bits, 65537 would become verb 1 and 70000 verb 4464, both plausible numbers, so
    // the range has to be tested on the full int. The result for a rejected number is the bare "se
    // " with no verb after it.
    for (const int outside : {0, 6469, 65536 + 1, 70000})
        EXPECT_EQ(GetPronominalInfinitive(outside), u"se ") << outside;
}

TEST_F(CardFacesTest, MaskDefinitionBlanksEveryNamingOfTheVerb)
{
    // The second argument picks the definition row: 1 for the plain use, 2 for the pronominal one.
    // Only the verb gives way to the dots; the words around it stay, including the s' in "(s'...
    // à)".
    EXPECT_EQ(Utf8(MaskDefinition(FindVerb(u"cesser"), 1)),
              "to stop, to cease, to end, (... de faire) to stop doing, (faire ...) to put a stop to");
    EXPECT_EQ(Utf8(MaskDefinition(FindVerb(u"abaisser"), 2)),
              "to be lowered,(sail or curtain) to fall, (eyelids) to droop, (s'... à) to stoop to");
    const int finir = FindVerb(u"finir");
    // A definition that does not name its verb comes back unchanged. An absent pronominal
    // definition, a row past 2 and verb 0 all come back empty.
    EXPECT_EQ(MaskDefinition(finir, 1), lexicon::Definitions[1][finir]);
    EXPECT_EQ(MaskDefinition(finir, 2), u"");
    EXPECT_EQ(MaskDefinition(finir, 3), u"");
    EXPECT_EQ(MaskDefinition(0, 1), u"");
}

TEST_F(CardFacesTest, FrontFaces)
{
    const int aimer = FindVerb(u"aimer");
    const int abaisser = FindVerb(u"abaisser");

    // The second argument says whether answers are typed. The front already prints "j'", so the
    // learner types just "aime" in the box behind it.
    FrontFace face = FrontFaceOf({aimer, 1, 1, ForwardDirection}, true);
    EXPECT_EQ(Utf8(face.Question), "Quelle est la première personne du singulier du présent de l'indicatif du verbe:");
    EXPECT_EQ(Utf8(face.Word), "aimer");
    EXPECT_EQ(Utf8(face.PronounPrefix), "j'");
    EXPECT_EQ(face.AnswerBox, AnswerBoxPlace::AfterPronoun);
    EXPECT_FALSE(face.ShowsMaskedDefinition);

    // A participle has no pronoun, but its box keeps the same place with an empty prefix before
    // it.
    face = FrontFaceOf({aimer, 16, 7, ForwardDirection}, true);
    EXPECT_EQ(Utf8(face.Question), "Quel est le participe passé du verbe:");
    EXPECT_EQ(face.PronounPrefix, u"");
    EXPECT_EQ(face.AnswerBox, AnswerBoxPlace::AfterPronoun);

    face = FrontFaceOf({aimer, 1, 3, ForwardDirection}, false);
    EXPECT_EQ(face.AnswerBox, AnswerBoxPlace::Hidden) << "nothing typed";
    EXPECT_EQ(face.PronounPrefix, u"");

    // This holds for every face below: it turns the word into "nous nous abaissons" and
    // "s'abaisser", and selects definition row 2 for the masked text.
    conjugation::PronominalMode = 1;
    face = FrontFaceOf({abaisser, 1, 4, ReverseDirection}, true);
    EXPECT_EQ(Utf8(face.Question), "Quel est le temps du verbe:");
    EXPECT_EQ(Utf8(face.Word), "nous nous abaissons");
    EXPECT_EQ(face.AnswerBox, AnswerBoxPlace::Hidden);

    face = FrontFaceOf({abaisser, 1, DefinitionPerson, ForwardDirection}, true);
    EXPECT_EQ(Utf8(face.Question), "Quelle est la définition du verbe:");
    EXPECT_EQ(Utf8(face.Word), "s'abaisser");
    EXPECT_EQ(face.AnswerBox, AnswerBoxPlace::Hidden);

    // The verb is what is asked for here, so Word must stay empty and the definition is shown
    // masked; otherwise the front would give the answer away.
    face = FrontFaceOf({abaisser, 1, DefinitionPerson, ReverseDirection}, true);
    EXPECT_EQ(Utf8(face.Question), "Quel est le verbe de la définition d'anglais:");
    EXPECT_TRUE(face.ShowsMaskedDefinition);
    EXPECT_EQ(face.MaskedDefinition, MaskDefinition(abaisser, 2));
    EXPECT_EQ(face.Word, u"");
    EXPECT_EQ(face.AnswerBox, AnswerBoxPlace::AtPronounLabel);
    EXPECT_EQ(FrontFaceOf({abaisser, 1, DefinitionPerson, ReverseDirection}, false).AnswerBox,
              AnswerBoxPlace::Hidden);
}

TEST_F(CardFacesTest, TypedAnswersAreComparedExactly)
{
    const int aimer = FindVerb(u"aimer");
    struct Case
    {
        int tense;
        int person;
        const char16_t* typed;
        bool right;
    };
    // The prefix and the typed text together must spell the whole form: for tense 6, person 3,
    // "qu'il " and "aime" make "qu'il aime". Case, accents and stray spaces all count, and an
    // empty answer is wrong.
    const Case cases[] = {
        {1, 1, u"aime", true},   {1, 1, u"Aime", false},   {1, 1, u"aime ", false},
        {1, 1, u" aime", false}, {6, 3, u"aime", true},    {6, 1, u"aime", true},
        {1, 4, u"aimons", true}, {1, 4, u"aimôns", false}, {1, 6, u"", false},
        {16, 7, u"aimé", true},  {16, 7, u"aime", false},
    };
    for (const Case& c : cases)
    {
        const DrillCard card{aimer, c.tense, c.person, ForwardDirection};
        // Taken from the front face, not written out, so that the back judges against the same
        // prefix the learner saw.
        const std::u16string prefix = FrontFaceOf(card, true).PronounPrefix;
        // The last argument is the set of tenses being drilled. The participle rows use tense 16,
        // which {1, 6} lacks, and are still judged, so the set has no say in a typed verdict.
        const BackFace back = BackFaceOf(card, true, prefix, c.typed, std::vector<int>{1, 6});
        EXPECT_EQ(back.Judgement, c.right ? Verdict::Right : Verdict::Wrong) << Utf8(c.typed);
        if (c.right)
        {
            EXPECT_TRUE(back.Prints.empty()) << Utf8(c.typed);
            continue;
        }
        // The right form in red under the pronoun.
        ASSERT_EQ(back.Prints.size(), 1u);
        EXPECT_EQ(back.Prints[0], (BackPrint{GetConjugatedForm(aimer, c.tense, c.person), true, false,
                                             BackPrintPlace::UnderPronounLabel}))
            << Utf8(c.typed);
    }

    // A form that does not exist is never typed right, not even as nothing.
    EXPECT_EQ(BackFaceOf({FindVerb(u"boumer"), 1, 1, ForwardDirection}, true, u"", u"", {}).Judgement,
              Verdict::Wrong);
}

TEST_F(CardFacesTest, AnImpersonalCaFormCanBeAnsweredRight)
{
    const int boumer = FindVerb(u"boumer");
    for (const int tense : {1, 6})
    {
        const DrillCard card{boumer, tense, 3, ForwardDirection};
        // The prefix must come out as ça: with "il " in front, "boume" would make "il boume" and
        // could not match "ça boume".
        const std::u16string prefix = FrontFaceOf(card, true).PronounPrefix;
        EXPECT_EQ(Utf8(prefix), tense == 1 ? "ça " : "que ça ");
        EXPECT_EQ(BackFaceOf(card, true, prefix, u"boume", {}).Judgement, Verdict::Right);
    }
}

TEST_F(CardFacesTest, CardsWithNothingTypedAreGraded)
{
    const int aimer = FindVerb(u"aimer");
    const int abaisser = FindVerb(u"abaisser");

    // The answer in bold in the middle of the back.
    BackFace back = BackFaceOf({aimer, 1, 3, ForwardDirection}, false, u"", u"il aime", std::vector<int>{1});
    EXPECT_EQ(back.Judgement, Verdict::ToGrade);
    ASSERT_EQ(back.Prints.size(), 1u);
    EXPECT_EQ(back.Prints[0], (BackPrint{u"il aime", false, true, BackPrintPlace::Centred}));
    EXPECT_FALSE(back.ShowsAnswerText);

    // A forward definition card shows the definition of the row its use names.
    for (const int pronominal : {0, 1})
    {
        conjugation::PronominalMode = pronominal;
        back = BackFaceOf({abaisser, 1, DefinitionPerson, ForwardDirection}, true, u"", u"", {});
        EXPECT_EQ(back.Judgement, Verdict::ToGrade);
        // The row is the mode plus one: mode 0 reads row 1, the plain definition, and mode 1 reads
        // row 2, the pronominal one.
        EXPECT_EQ(back.AnswerText, lexicon::Definitions[pronominal + 1][abaisser]);
        EXPECT_TRUE(back.ShowsAnswerText);
        EXPECT_EQ(back.AnswerTextPlace, Label4Place::Centred);
        EXPECT_TRUE(back.Prints.empty());
    }

    // A reverse definition card without typing shows the card's word in bold.
    back = BackFaceOf({abaisser, 1, DefinitionPerson, ReverseDirection}, false, u"", u"", {});
    EXPECT_EQ(back.Judgement, Verdict::ToGrade);
    ASSERT_EQ(back.Prints.size(), 1u);
    EXPECT_EQ(back.Prints[0], (BackPrint{u"s'abaisser", false, true, BackPrintPlace::Centred}));
}

TEST_F(CardFacesTest, AReverseDefinitionCardExpectsTheCardsWord)
{
    const int abaisser = FindVerb(u"abaisser");
    const DrillCard card{abaisser, 1, DefinitionPerson, ReverseDirection};
    conjugation::PronominalMode = 1;
    BackFace back = BackFaceOf(card, true, u"", u"abaisser", {});
    EXPECT_EQ(back.Judgement, Verdict::Wrong);
    ASSERT_EQ(back.Prints.size(), 1u);
    EXPECT_EQ(back.Prints[0], (BackPrint{u"s'abaisser", true, false, BackPrintPlace::UnderAnswerBox}));
    EXPECT_EQ(BackFaceOf(card, true, u"", u"s'abaisser", {}).Judgement, Verdict::Right);

    // The same card now accepts the answer it refused above. The expected word is worked out from
    // the global when the back is built, so a card's front and back have to be made under the same
    // mode.
    conjugation::PronominalMode = 0;
    EXPECT_EQ(BackFaceOf(card, true, u"", u"abaisser", {}).Judgement, Verdict::Right);
}

TEST_F(CardFacesTest, AReverseCardListsEveryTenseOfTheSetWithTheSameForm)
{
    const int finir = FindVerb(u"finir");
    const DrillCard card{finir, 1, 3, ReverseDirection};
    EXPECT_EQ(Utf8(FrontFaceOf(card, true).Word), "il finit");
    // Finir reads "il finit" in both tense 1 and tense 3, while the imparfait, tense 2, differs
    // and is left out. The matches are joined with ", or " and "du verbe:" closes the list once,
    // leading on to the infinitive printed beneath. Nothing is typed on such a card, so it is left
    // to be graded even with typing on.
    BackFace back = BackFaceOf(card, true, u"", u"", std::vector<int>{1, 2, 3});
    EXPECT_EQ(back.Judgement, Verdict::ToGrade);
    EXPECT_EQ(Utf8(back.AnswerText), "la troisième personne du singulier du présent de l'indicatif, or "
                                     "la troisième personne du singulier du passé simple du verbe:");
    EXPECT_EQ(back.AnswerTextPlace, Label4Place::AboveWord);
    ASSERT_EQ(back.Prints.size(), 1u);
    EXPECT_EQ(back.Prints[0], (BackPrint{u"finir", false, true, BackPrintPlace::UnderLabel4}));

    // Only the tenses of the set are listed.
    back = BackFaceOf(card, true, u"", u"", std::vector<int>{1, 2});
    EXPECT_EQ(Utf8(back.AnswerText), "la troisième personne du singulier du présent de l'indicatif du verbe:");

    back = BackFaceOf({finir, 16, 7, ReverseDirection}, true, u"", u"", std::vector<int>{1, 16});
    EXPECT_EQ(Utf8(back.AnswerText), "le participe passé du verbe:");
}
