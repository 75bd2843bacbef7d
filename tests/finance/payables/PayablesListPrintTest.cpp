// "Imprimir" of the settlement window: the titles listed under the title of
// the list state, the amounts (red while paid in part) and their totals; and
// "Ultimos Lançamentos", standing on the newest cash entry.
#include "SettlementFixture.h"

#include "finance/payables/U_Altlanc.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/DbGrid.h"
#include "ui_U_Altlanc.h"

#include <QApplication>
#include <QMouseEvent>

namespace financetest::payableslistprint {

using finance::payables::TF_Altlanc;
using kit::report::Document;

class PayablesListPrintTest : public PaySettlementTest {
protected:
    // The texts a control printed on the first page, in print order.
    static QStringList texts(const Document& doc, const char* name)
    {
        QStringList out;
        for (const kit::report::Item* it : doc.pages[0].itemsNamed(QString::fromLatin1(name)))
            out << it->text;
        return out;
    }
    testsupport::ScriptedModalsGuard forms;
};

TEST_F(PayablesListPrintTest, TheListOfEachStateWithItsAmountsAndTotals)
{
    const int open = title("100", QDate(2024, 3, 8), "NF1");
    const int part = title("100", QDate(2024, 3, 9), "NF2");
    const int paid = title("50", QDate(2024, 3, 10), "NF3");
    exec("update CONTASP set CREDI = 40, DTPAG = '2024-03-05', CONTA = 'CX' where CODIGO = :c", {{"c", part}});
    exec("update CONTASP set CREDI = 50, PC = '1', DTPAG = '2024-03-06', CONTA = 'CX' where CODIGO = :c",
         {{"c", paid}});
    auto w = window(open);
    struct Case {
        QRadioButton* state;
        const char* heading;
        QStringList values, paidAmounts, dates;
        const char *debit, *credi;
    };
    const Case cases[] = {
        {w->ui->RadioButton1,
         "Relação de Contas a Pagar no Período de: 01/03/2024  Até  31/03/2024",
         {"100,00", "100,00"},
         {"0,00", "40,00"},
         {"05/03/2024"},
         "200,00",
         "40,00"},
        {w->ui->RadioButton2,
         "Relação de Contas Pagas no Período de: 01/03/2024  Até  31/03/2024",
         {"50,00"},
         {"50,00"},
         {"06/03/2024"},
         "50,00",
         "50,00"},
        {w->ui->RadioButton3,
         "Relação de Contas no Período de: 01/03/2024  Até  31/03/2024",
         {"100,00", "100,00", "50,00"},
         {"0,00", "40,00", "50,00"},
         {"05/03/2024", "06/03/2024"},
         "250,00",
         "90,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        c.state->click();
        forms->expect(QStringLiteral("PreviewDialog"), [&](QDialog& d) {
            const Document& doc = static_cast<kit::report::PreviewDialog&>(d).document();
            ASSERT_EQ(doc.pageCount(), 1);
            EXPECT_EQ(texts(doc, "QRLabel1"), QStringList{QString::fromUtf8(c.heading)});
            for (const char* caption :
                 {"Vencimento", "Descrição - Conta", "Fornecedor", "Dt.Pgto", "Valor", "Vl. Pago", "N.Doc."})
                EXPECT_NE(doc.pages[0].findText(QString::fromUtf8(caption)), nullptr) << caption;
            EXPECT_EQ(texts(doc, "QRLabel8"), c.values);
            EXPECT_EQ(texts(doc, "QRLabel9"), c.paidAmounts);
            QStringList dates = texts(doc, "QRDBText4");
            dates.removeAll(QString());  // an open title prints no payment date
            EXPECT_EQ(dates, c.dates);
            EXPECT_NE(doc.pages[0].findText(QStringLiteral("Valores Totais.....................:")), nullptr);
            EXPECT_EQ(texts(doc, "QRLabel11"), QStringList{QString::fromLatin1(c.debit)});
            EXPECT_EQ(texts(doc, "QRLabel12"), QStringList{QString::fromLatin1(c.credi)});
            d.accept();
        });
        w->ui->BitBtn3->click();
    }

    // the title paid in part reads red, the others black
    w->ui->RadioButton3->click();
    forms->expect(QStringLiteral("PreviewDialog"), [](QDialog& d) {
        const Document& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        for (const char* name : {"QRLabel8", "QRLabel9"}) {
            QList<QColor> colours;
            for (const kit::report::Item* it : doc.pages[0].itemsNamed(QString::fromLatin1(name)))
                colours << it->color;
            EXPECT_EQ(colours, (QList<QColor>{Qt::black, Qt::red, Qt::black})) << name;
        }
        d.accept();
    });
    w->ui->BitBtn3->click();
}

// The print's title names the state and period the list was last loaded
// for, never the radios and dates as they stand at "Imprimir"; a document
// searched alone lists every state and date and names no period.
TEST_F(PayablesListPrintTest, TheTitleNamesTheListAsLastLoaded)
{
    const int open = title("100", QDate(2024, 3, 8), "NF1");
    title("70", QDate(2024, 4, 8), "NF2");
    auto w = window(open);
    QString heading;
    QStringList values;
    const auto print = [&] {
        forms->expect(QStringLiteral("PreviewDialog"), [&](QDialog& d) {
            const Document& doc = static_cast<kit::report::PreviewDialog&>(d).document();
            heading = texts(doc, "QRLabel1").value(0);
            values = texts(doc, "QRLabel8");
            d.accept();
        });
        w->ui->BitBtn3->click();
    };

    // Loaded for March, open titles; then April and "Baixados" set, not loaded.
    w->ui->MaskEdit1->setDate(QDate(2024, 4, 1));
    w->ui->MaskEdit2->setDate(QDate(2024, 4, 30));
    w->ui->RadioButton2->setChecked(true);
    print();
    EXPECT_EQ(heading, QString::fromUtf8("Relação de Contas a Pagar no Período de: 01/03/2024  Até  31/03/2024"));
    EXPECT_EQ(values, QStringList{"100,00"});

    // "Todos" loads April: its own name.
    w->ui->RadioButton3->click();
    print();
    EXPECT_EQ(heading, QString::fromUtf8("Relação de Contas no Período de: 01/04/2024  Até  30/04/2024"));
    EXPECT_EQ(values, QStringList{"70,00"});

    // A document typed: every state and date, no period.
    w->ui->RadioButton5->click();
    w->ui->Edit1->setText("NF");
    w->Edit1Change();
    print();
    EXPECT_EQ(heading, QString::fromUtf8("Relação de Contas no Período de:   Até  "));
    EXPECT_EQ(values, (QStringList{"100,00", "70,00"}));
}

TEST_F(PayablesListPrintTest, TheLastEntriesOpenOnTheNewestAndCloseOnADoubleClick)
{
    // more entries than one read brings; the newest is not the last key
    insert("CAIXA", {{"CODIGO", 1}, {"CONTA", "CX"}, {"DTLAN", QDate(2024, 6, 30)}, {"HIST1", "A MAIS NOVA"}});
    for (int k = 2; k <= 400; ++k)
        insert("CAIXA", {{"CODIGO", k}, {"CONTA", "CX"}, {"DTLAN", QDate(2023, 1, 1).addDays(k)}, {"DEBIT", 1.0}});
    TF_Altlanc f(nullptr, ctx);
    f.show();
    EXPECT_EQ(f.Qy_Conta().field("HIST1").asString(), "A MAIS NOVA");
    EXPECT_EQ(f.Qy_Conta().recNo(), 399);
    kit::ui::DbGrid* grid = f.ui->EvDBGrid3D1;
    const QModelIndex current = grid->model()->index(f.Qy_Conta().recNo(), 2);
    grid->scrollTo(current);
    const QPointF at = grid->visualRect(current).center();
    const QPointF global = grid->viewport()->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
        QMouseEvent e(type, at, global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    }
    EXPECT_FALSE(f.isVisible());
}

TEST_F(PayablesListPrintTest, TheLastEntriesOfAnEmptyCashBook)
{
    TF_Altlanc f(nullptr, ctx);
    f.show();
    EXPECT_TRUE(f.Qy_Conta().isEmpty());
    EXPECT_EQ(f.ui->EvDBGrid3D1->model()->rowCount(), 0);
}

}  // namespace financetest::payableslistprint
