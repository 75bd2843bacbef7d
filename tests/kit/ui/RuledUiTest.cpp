// The walks' prompts answered by a rule and pickers choosing by themselves.
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "support/RuledUi.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using kit::ui::Answer;
using kit::ui::prompts;

// One answer is queued and a rule is set for the rest, so the first confirm uses up the queued No
// and the later questions fall to the rule. In the Sim case the two disagree, which proves the
// queue comes first. The guard's record holds all five texts in the order asked, the queued one
// and the plain information included.
TEST(RuledPrompts, WhatWasQueuedComesFirstAndTheRuleAnswersTheRest)
{
    struct Case {
        const char* name;
        kit::ui::ScriptedPrompts::Rule rule;
        bool confirmed;
        Answer chosen;
        bool inputOk;
        QString typed;
    };
    const Case cases[] = {
        {"every question Sim", testsupport::sayYes, true, Answer::Yes, true, "12"},
        {"every question Não", testsupport::sayNo, false, Answer::No, false, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScriptedPromptsGuard guard;
        guard->expectConfirm("Confirma a gravação?", false).answerOthersBy(c.rule);
        EXPECT_FALSE(prompts().confirm("Confirma a gravação?")) << "the queued answer, not the rule's";
        EXPECT_EQ(prompts().confirm("Confirma a exclusão?"), c.confirmed);
        EXPECT_EQ(prompts().choice("Salvar as alterações?"), c.chosen);
        QString value = "12";
        EXPECT_EQ(prompts().inputQuery("Quantidade", "Informe a quantidade", value), c.inputOk);
        // The value passes by reference and is "12" in both cases: accepting and refusing alike
        // leave the text that was offered.
        EXPECT_EQ(value, c.typed);
        prompts().information("Registro gravado!");
        QStringList asked;
        for (const kit::ui::PromptRecord& r : guard->shown())
            asked << r.text;
        EXPECT_EQ(asked, (QStringList{"Confirma a gravação?", "Confirma a exclusão?", "Salvar as alterações?",
                                      "Informe a quantidade", "Registro gravado!"}));
    }
}

namespace {

// A picker over three codes: a double click chooses where `onDoubleClick`,
// otherwise only its "OK" does.
class Picker : public QDialog {
public:
    Picker(const QString& name, int rows, bool onDoubleClick)
    {
        // The rule below finds a form by this name, and opened() lists it.
        setObjectName(name);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(list);
        layout->addWidget(ok);
        // Three rows give 101, 102 and 103; a single row gives only 101.
        for (int i = 0; i < rows; ++i)
            list->addItem(QStringLiteral("%1").arg(101 + i));
        if (onDoubleClick)
            connect(list, &QAbstractItemView::doubleClicked, this, [this] { choose(); });
        connect(ok, &QPushButton::clicked, this, [this] { choose(); });
    }
    void choose()
    {
        // With no current row the dialog is still accepted, but the choice stays empty.
        chosen = list->currentItem() ? list->currentItem()->text() : QString();
        accept();
    }
    // These initialisers run before the constructor's body, so both widgets exist when the layout
    // takes them; the dialog, as parent, deletes them.
    QListWidget* list = new QListWidget(this);
    QPushButton* ok = new QPushButton(QStringLiteral("&OK"), this);
    QString chosen;
};

}  // namespace

// Rows count from zero, so row 1 is "102". With one row that index does not exist, and a form
// under another name has no picker: both end rejected with nothing chosen, rather than leaving the
// modal loop waiting.
TEST(RuledPickers, APickerChoosesItsRowByItselfAndAnyOtherFormClosesUnchosen)
{
    struct Case {
        const char* name;
        const char* form;
        int rows;
        bool onDoubleClick;
        int result;
        const char* chosen;
    };
    const Case cases[] = {
        {"double click chooses", "TF_PesqCli", 3, true, QDialog::Accepted, "102"},
        {"its OK chooses", "TF_PesqCli", 3, false, QDialog::Accepted, "102"},
        {"no such row", "TF_PesqCli", 1, true, QDialog::Rejected, ""},
        {"a form no picker was given for", "TF_Outro", 3, true, QDialog::Rejected, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScriptedModalsGuard forms;
        forms->openOthersBy(testsupport::Pickers{}.choose("TF_PesqCli", 1));
        Picker picker(QString::fromLatin1(c.form), c.rows, c.onDoubleClick);
        EXPECT_EQ(kit::ui::execModal(picker), c.result);
        EXPECT_EQ(picker.chosen, QString::fromLatin1(c.chosen));
        EXPECT_FALSE(picker.isVisible());
        EXPECT_EQ(forms->opened(), QStringList{QString::fromLatin1(c.form)});
    }
}
