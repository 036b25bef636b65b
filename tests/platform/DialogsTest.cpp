// The scripted dialog service answers in order, records every prompt and fails loudly on an
// unscripted question; the printer check raises the program's message.
#include "platform/Exception.h"
#include "platform/Printer.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform;

TEST(ScriptedDialogs, AnswersInOrderAndRecords) {
    ScriptedDialogs d;
    d.answer(MsgResult::No).answerInput("0.035").cancelFile();
    EXPECT_FALSE(askYesNo("a.asc has changed, save?"));
    EXPECT_EQ(dialogs().inputBox("Manning n", "Enter n", "0.03"), "0.035");
    std::string name = "keep";
    EXPECT_FALSE(dialogs().openFileDialog("Open", "Scour input file *.asc | *.asc", name));
    EXPECT_EQ(name, "keep");
    showMessage("done"); // an OK-only box needs no script entry
    ASSERT_EQ(d.prompts().size(), 4u);
    EXPECT_EQ(d.messages(), (std::vector<std::string>{"a.asc has changed, save?", "done"}));
    EXPECT_TRUE(d.scriptDone());
    EXPECT_THROW(askYesNo("unscripted"), std::logic_error);
}

TEST(ScriptedDialogs, CancelledInputReturnsTheDefault) {
    ScriptedDialogs d;
    d.cancelInput();
    EXPECT_EQ(dialogs().inputBox("c", "p", "0.03"), "0.03");
}

TEST(Printer, UnassignedPrinterRaisesTheProgramsMessage) {
    Printer *previous = setPrinter(nullptr);
    try {
        printer();
        FAIL();
    } catch (const Exception &e) {
        EXPECT_STREQ(e.what(), "Printer not assigned, need Printer4Lazarus package as pre-requirement");
    }
    setPrinter(previous);
}
