// Every caption fits its box, as a shop that installs the program meets it:
// each window (those the main menu opens and the dialogs their commands
// open), at the size it was designed with and in
// the program's fonts, shows every label, button, check box and radio button
// whole, and every masked box holds its whole mask; so do the dialogs those
// windows open, and the boxes whose contents a shop reads whole. Every grid
// shows its titles whole, selected row or not, and its columns hold their
// widest dates and amounts.
#include "EveryWindow.h"
#include "finance/lists/untReceberDados.h"
#include "finance/payablesc/untPagarBaixa.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "purchasing/common/PurchasingContext.h"
#include "purchasing/nfe/untCompraDados.h"
#include "purchasing/purchases/U_Entra.h"
#include "registers/pattern/RegisterContext.h"
#include "support/CaptionFit.h"
#include "support/DbFixture.h"
#include "support/GridFit.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <memory>

namespace {

class CaptionsTest : public testsupport::DbTest {};

QStringList cutIn(const QString& name, QDialog& form)
{
    // A window that opens maximized is looked at in its designed size: a
    // shop's screen is larger than the test's.
    if (form.isMaximized())
        form.showNormal();
    QApplication::processEvents();
    QStringList cut;
    for (const QString& line : testsupport::cutCaptions(form) + testsupport::cutGridColumns(form))
        cut << name + QStringLiteral(": ") + line;
    return cut;
}

TEST_F(CaptionsTest, EveryWindowShowsItsCaptionsWhole)
{
    apptest::EveryWindow walk(db());
    QStringList cut;
    walk.visitEverything([&](const QString& name, QDialog& form) { cut << cutIn(name, form); });
    EXPECT_EQ(cut, QStringList{});
}

TEST_F(CaptionsTest, TheDialogsTheWindowsOpenShowTheirCaptionsWhole)
{
    apptest::EveryWindow walk(db());  // the master's session, which the dialogs read
    insertRow(QStringLiteral("CONTASP"), {{QStringLiteral("CODIGO"), 1},
                                          {QStringLiteral("NOMFOR"), QStringLiteral("MARMORES SANTA RITA")},
                                          {QStringLiteral("DEBIT"), 1500},
                                          {QStringLiteral("CREDI"), 0},
                                          {QStringLiteral("PC"), QStringLiteral("0")},
                                          {QStringLiteral("PRED"), QDate(2026, 3, 10)}});
    insertRow(QStringLiteral("ENTRADA"), {{QStringLiteral("CODIGO"), 1},
                                          {QStringLiteral("TIPO"), QStringLiteral("2")},
                                          {QStringLiteral("FORNECEDOR"), QStringLiteral("MARMORES SANTA RITA")}});
    const registers::Context ctx = registers::currentContext();
    const purchasing::Context buying = purchasing::currentContext();
    kit::db::Transaction tr(db());
    kit::db::DataSet receivable(tr);
    receivable.setSql(QStringLiteral("select * from CONTASR"));
    receivable.open();

    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"payables settlement",
         [&] { return std::make_unique<finance::payablesc::TfrmPagarBaixa>(ctx, 1, QDate(2026, 3, 10)); }},
        {"receivable data", [&] { return std::make_unique<finance::lists::TfrmReceberDados>(receivable); }},
        {"goods receipt", [&] { return std::make_unique<purchasing::purchases::TF_Entra>(buying, 1); }},
        {"NF-e purchase data",
         [&] { return std::make_unique<purchasing::nfe::TfrmCompraDados>(buying, std::nullopt, true); }},
    };
    for (const auto& [what, make] : dialogs) {
        std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        EXPECT_EQ(cutIn(QString::fromLatin1(what), *dialog), QStringList{});
    }
}

TEST_F(CaptionsTest, TheBoxesAShopReadsWholeShowTheirWholeText)
{
    apptest::EveryWindow walk(db());
    const struct {
        const char* form;
        const char* box;
        const char* text;
    } cases[] = {
        {"TF_Vendas", "Edit14", "(11) 95555-1234"},                             // the job site's phone
        {"TF_Vendas", "Edit31", "01310-100"},                                   // the job site's CEP
        {"TF_PlconD", "DBEdit2", "DESPESAS COM MANUTENÇÃO DE MÁQUINAS E VEÍ"},  // 40 characters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        bool seen = false;
        walk.open(QString::fromLatin1(c.form), [&](const QString&, QDialog& form) {
            const auto* box = form.findChild<QLineEdit*>(QString::fromLatin1(c.box));
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_TRUE(testsupport::showsWhole(*box, QString::fromUtf8(c.text)));
        });
        EXPECT_TRUE(seen);
    }
}

}  // namespace
