// The consultation's "PCP" screens: measurements per room, the project a
// finished measurement opens, the projects' steps, pending items and the
// overview's colours.
#include "operations/production/perorder/OrderFollowUp.h"
#include "operations/production/perorder/U_Medicao_Tolmar.h"
#include "operations/production/perorder/U_Pcp_Tolmar.h"
#include "operations/production/perorder/U_Pendencias.h"
#include "operations/production/perorder/U_Projetos_Tolmar.h"

#include "operations/production/ProductionFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Clicks.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Keys.h"
#include "sales/consult/ConsultContext.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace operations::production;

namespace {

class PerOrderScreensTest : public productiontest::ProductionTest {
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        order(1532, QDate(2024, 3, 1), QStringLiteral("JOSE DA SILVA"));
        const char* rooms[] = {"COZINHA", "COZINHA", "SALA", "", ""};
        for (int i = 0; i < 5; ++i)
            insert("MOVIMENTO1", {{"I_VENDAS", i + 1}, {"N_VENDAS", 1532}, {"AMBIENTE", QLatin1String(rooms[i])}});
        sales::consult::Consultation c;
        c.row = sales::consult::ConsultRow{1532, "2", "JOSE DA SILVA", "12", {}, {}, QDate(2024, 3, 1)};
        sales::consult::setCurrentConsultation(c);
    }
    void TearDown() override
    {
        sales::consult::setCurrentConsultation(std::nullopt);
        ProductionTest::TearDown();
    }
    int count(const char* table)
    {
        return scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt();
    }
};

TEST_F(PerOrderScreensTest, MeasurementsByRoomAndTheProjectOfAFinishedOne)
{
    TF_Medicao_Tolmar f;
    ASSERT_TRUE(f.BitBtn1->isEnabled());
    f.GerarClick();
    EXPECT_EQ(count("MEDICAO"), 2);  // roomless items make none
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    ASSERT_EQ(f.measurements().field("AMBIENTE").asString(), "COZINHA");

    f.LancarClick();
    EXPECT_TRUE(f.BitBtn3->isEnabled());
    f.DBEdit2->setDate(QDate(2024, 3, 8));
    f.DBEdit3->setText("PAULO");
    f.Button1->click();
    EXPECT_EQ(f.DBEdit4->text(), kMeasurementDone);
    f.GravarClick();
    EXPECT_EQ(count("PROJETOS_TOLMAR"), 1);
    EXPECT_EQ(scalar("select AMBIENTE from PROJETOS_TOLMAR").toString(), "COZINHA");
    EXPECT_EQ(scalar("select DATA from PROJETOS_TOLMAR").toDate(), QDate(2024, 3, 8));
    EXPECT_EQ(scalar("select RESPONSAVEL from MEDICAO where OCORRENCIA = 'Medição OK'").toString(), "PAULO");
    // A finished measurement is not opened again.
    prompts->expectInformation(kMeasurementConcluded);
    f.LancarClick();
    // A further visit to the room.
    prompts->expectConfirm("Confirma a inclusão desta Medição?", true);
    f.IncluirClick();
    EXPECT_EQ(scalar("select count(*) from MEDICAO where AMBIENTE = 'COZINHA'").toInt(), 2);
    // Reopened, the table is not made twice.
    TF_Medicao_Tolmar again;
    EXPECT_FALSE(again.BitBtn1->isEnabled());
}

// Rooms of 45 characters that differ only after the 40th are two rooms: two
// measurements, each with its whole room, and the finished one's project
// takes it whole too.
TEST_F(PerOrderScreensTest, RoomsThatDifferPastTheirFortiethCharacterAreTwoMeasurements)
{
    const QString base = QStringLiteral("COZINHA DA CASA DE PRAIA DO CONDOMINIO MAR A");
    const QString first = base + u'1', second = base + u'2';
    exec("update MOVIMENTO1 set AMBIENTE = :a where I_VENDAS = 1", {{"a", first}});
    exec("update MOVIMENTO1 set AMBIENTE = :a where I_VENDAS = 2", {{"a", second}});
    TF_Medicao_Tolmar f;
    f.GerarClick();
    QStringList rooms;
    {
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select AMBIENTE from MEDICAO order by AMBIENTE"));
        for (q.open(); !q.eof(); q.next())
            rooms << q.field(0).asString();
    }
    EXPECT_EQ(rooms, (QStringList{first, second, QStringLiteral("SALA")}));
    ASSERT_TRUE(f.measurements().locate(QStringLiteral("AMBIENTE"), second));
    f.LancarClick();
    EXPECT_EQ(f.DBEdit5->text(), second);
    f.DBEdit2->setDate(QDate(2024, 3, 8));
    f.DBEdit3->setText("PAULO");
    f.Button1->click();
    f.GravarClick();
    EXPECT_EQ(scalar("select AMBIENTE from PROJETOS_TOLMAR").toString(), second);
}

// "Lançar" holds the grid and the buttons that add or re-list until
// "Gravar" or "Cancelar": "Incluir" cannot re-list the measurements under
// the one being typed, and "Gravar" writes the one it began on.
TEST_F(PerOrderScreensTest, AMeasurementBeingTypedHoldsTheList)
{
    TF_Medicao_Tolmar f;
    f.GerarClick();
    ASSERT_EQ(f.measurements().field("AMBIENTE").asString(), "COZINHA");
    const int code = f.measurements().field("CODIGO").asInt();
    f.LancarClick();
    for (QWidget* held :
         {static_cast<QWidget*>(f.DBGrid1), static_cast<QWidget*>(f.BitBtn2), static_cast<QWidget*>(f.BitBtn6)})
        EXPECT_FALSE(held->isEnabled()) << held->objectName().toStdString();
    f.DBEdit3->setText("PAULO");
    f.GravarClick();
    EXPECT_EQ(scalar("select RESPONSAVEL from MEDICAO where CODIGO = :c", {{"c", code}}).toString(), "PAULO");
    EXPECT_EQ(scalar("select count(*) from MEDICAO where RESPONSAVEL = 'PAULO'").toInt(), 1);
    for (QWidget* back :
         {static_cast<QWidget*>(f.DBGrid1), static_cast<QWidget*>(f.BitBtn2), static_cast<QWidget*>(f.BitBtn6)})
        EXPECT_TRUE(back->isEnabled()) << back->objectName().toStdString();
}

using PerOrderScreensTwoSeats = PerOrderScreensTest;

// Two seats finish the same measurement: the room gets one project, and
// the second seat, which changed what the first one changed, is refused
// with what it typed left on screen.
TEST_F(PerOrderScreensTwoSeats, AMeasurementFinishedOnAnotherSeatOpensNoSecondProject)
{
    TF_Medicao_Tolmar f;
    f.GerarClick();
    const int code = f.measurements().field("CODIGO").asInt();
    auto other = openAnother();
    {
        kit::db::Transaction t(*other);
        kit::db::DataSet list(t);
        openMeasurements(list, 1532);
        saveMeasurement(list, 1532,
                        {code, QDate(2024, 3, 8), QStringLiteral("ANA"), kMeasurementDone, QStringLiteral("COZINHA")});
        t.commit();
    }
    ASSERT_EQ(count("PROJETOS_TOLMAR"), 1);
    // This seat's list was read before: the measurement opens as unfinished.
    f.LancarClick();
    f.DBEdit3->setText("PAULO");
    f.Button1->click();
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
    f.GravarClick();
    EXPECT_EQ(count("PROJETOS_TOLMAR"), 1);
    EXPECT_EQ(scalar("select RESPONSAVEL from MEDICAO where CODIGO = :c", {{"c", code}}).toString(), "ANA");
    EXPECT_EQ(f.DBEdit3->text(), "PAULO");
    EXPECT_TRUE(f.BitBtn3->isEnabled());
}

// A measurement or a pending item altered in the boxes is written by the
// columns the user changed: another seat's change of another column stays;
// of the same column, the save is refused, the boxes keep what was typed,
// and "Cancelar" reads the row again.
TEST_F(PerOrderScreensTwoSeats, AnAlterationWritesWhatTheUserChangedOverTheRowAsRead)
{
    struct Case {
        const char* what;
        bool refused;  // the other seat changed the column this one changes
    };
    const Case cases[] = {{"another column", false}, {"the same column", true}};
    auto other = openAnother();
    const auto elsewhere = [&](const char* table, const char* column, int code) {
        kit::db::Transaction t(*other);
        kit::db::execute(t,
                         QStringLiteral("update %1 set %2 = 'OUTRA' where CODIGO = :c")
                             .arg(QLatin1String(table), QLatin1String(column)),
                         {{QStringLiteral("c"), code}});
        t.commit();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("delete from PROJETOS_TOLMAR");
        exec("delete from MEDICAO");
        exec("delete from PENDENCIAS");
        {
            TF_Medicao_Tolmar f;
            f.GerarClick();
            const int code = f.measurements().field("CODIGO").asInt();
            f.LancarClick();
            elsewhere("MEDICAO", c.refused ? "RESPONSAVEL" : "AMBIENTE", code);
            f.DBEdit3->setText("PAULO");
            if (c.refused)
                prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
            f.GravarClick();
            const auto stored = [&](const char* column) {
                return scalar(QStringLiteral("select %1 from MEDICAO where CODIGO = :c").arg(QLatin1String(column)),
                              {{"c", code}})
                    .toString();
            };
            EXPECT_EQ(stored("RESPONSAVEL"), c.refused ? "OUTRA" : "PAULO");
            EXPECT_EQ(stored("AMBIENTE"), c.refused ? "COZINHA" : "OUTRA");
            EXPECT_EQ(f.BitBtn3->isEnabled(), c.refused);
            if (c.refused) {
                EXPECT_EQ(f.DBEdit3->text(), "PAULO");
                f.CancelarClick();
                EXPECT_EQ(f.DBEdit3->text(), "OUTRA");
            }
        }
        {
            TF_Pendencias n;
            n.IncluiClick();
            n.DBEdit1->setText("FALTA CUBA");
            prompts->expectConfirm("Confirma esta gravação?", true);
            n.GravaClick();
            const int code = n.pending().field("CODIGO").asInt();
            n.AlterarClick();
            elsewhere("PENDENCIAS", c.refused ? "SOLUCAO" : "DESCRICAO", code);
            n.DBEdit2->setText("ENTREGUE");
            prompts->expectConfirm("Confirma esta gravação?", true);
            if (c.refused)
                prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
            n.GravaClick();
            EXPECT_EQ(scalar("select SOLUCAO from PENDENCIAS").toString(), c.refused ? "OUTRA" : "ENTREGUE");
            EXPECT_EQ(scalar("select DESCRICAO from PENDENCIAS").toString(), c.refused ? "FALTA CUBA" : "OUTRA");
            EXPECT_EQ(n.bt_grava->isEnabled(), c.refused);
            if (c.refused) {
                EXPECT_EQ(n.DBEdit2->text(), "ENTREGUE");
                n.CancelaClick();
                EXPECT_EQ(n.DBEdit2->text(), "OUTRA");
            }
        }
    }
}

// The pending item or project asked about is the one acted on: deleted by
// another seat while the question waits and the list read again (it now
// stands on the neighbour), the action is refused and the neighbour stays.
TEST_F(PerOrderScreensTwoSeats, TheRowAskedAboutIsTheOneActedOn)
{
    auto other = openAnother();
    const auto deleteElsewhere = [&](const char* table, int code) {
        kit::db::Transaction t(*other);
        kit::db::execute(t, QStringLiteral("delete from %1 where CODIGO = :c").arg(QLatin1String(table)),
                         {{QStringLiteral("c"), code}});
        t.commit();
    };
    insert("PENDENCIAS", {{"CODIGO", 1}, {"PEDIDO", 1532}, {"DATA", QDate(2024, 3, 1)}, {"DESCRICAO", "A"}});
    insert("PENDENCIAS", {{"CODIGO", 2}, {"PEDIDO", 1532}, {"DATA", QDate(2024, 3, 2)}, {"DESCRICAO", "B"}});
    TF_Pendencias n;
    n.pending().first();
    prompts->expectConfirm("Confirma a exclusão desta pendência?", true).meanwhile([&] {
        deleteElsewhere("PENDENCIAS", 1);
        n.pending().refresh();
    });
    prompts->expectInformation(kit::db::kRowGoneText);
    n.ExcluirClick();
    EXPECT_EQ(scalar("select list(DESCRICAO) from PENDENCIAS").toString(), "B");

    insert("PROJETOS_TOLMAR", {{"CODIGO", 1}, {"PEDIDO", 1532}, {"AMBIENTE", "COZINHA"}});
    insert("PROJETOS_TOLMAR", {{"CODIGO", 2}, {"PEDIDO", 1532}, {"AMBIENTE", "SALA"}});
    TF_Projetos_Tolmar p;
    for (const bool deleting : {true, false}) {
        p.projects().first();
        const int asked = p.projects().field("CODIGO").asInt();
        prompts
            ->expectConfirm(deleting ? "Confirma a EXCLUSÃO DESTE PROJETO?" : "Confirma a alteração deste ambiente?",
                            true)
            .meanwhile([&] {
                deleteElsewhere("PROJETOS_TOLMAR", asked);
                p.projects().refresh();
            });
        prompts->expectInformation(kit::db::kRowGoneText);
        if (deleting) {
            p.deleteClick();
        } else {
            p.Edit4->setText("VARANDA");
            p.AltAmbClick();
        }
        EXPECT_EQ(count("PROJETOS_TOLMAR"), deleting ? 1 : 0);
        EXPECT_EQ(scalar("select count(*) from PROJETOS_TOLMAR where AMBIENTE = 'VARANDA'").toInt(), 0);
    }
}

// Two seats opened the order before its table was made: the second
// "GERAR TABELA" makes no second table.
TEST_F(PerOrderScreensTwoSeats, TheMeasurementTableIsMadeOnce)
{
    TF_Medicao_Tolmar f;
    ASSERT_TRUE(f.BitBtn1->isEnabled());
    auto other = openAnother();
    ASSERT_EQ(generateMeasurements(*other, 1532, QDate(2024, 3, 8)), 2);
    f.GerarClick();
    EXPECT_EQ(count("MEDICAO"), 2);
    EXPECT_EQ(f.measurements().recordCount(), 2);
    EXPECT_FALSE(f.BitBtn1->isEnabled());
}

TEST_F(PerOrderScreensTest, TheMeasurementGridIsTypedInPlace)
{
    TF_Medicao_Tolmar f;
    f.GerarClick();
    ASSERT_EQ(f.measurements().field("AMBIENTE").asString(), "COZINHA");
    const int code = f.measurements().field("CODIGO").asInt();
    QAbstractItemModel* cells = f.DBGrid1->model();
    // A letter typed on the responsible's cell opens its editor.
    f.show();
    f.DBGrid1->setCurrentIndex(cells->index(0, 2));
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("P"));
    QApplication::sendEvent(f.DBGrid1, &letter);
    QWidget* editor = f.DBGrid1->indexWidget(cells->index(0, 2));
    ASSERT_NE(editor, nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(editor, &escape);

    // Each cell left is written as typed; only "Gravar" opens a project.
    EXPECT_TRUE(cells->setData(cells->index(0, 2), "PAULO"));
    EXPECT_TRUE(cells->setData(cells->index(0, 1), "08/03/2024"));
    EXPECT_TRUE(cells->setData(cells->index(0, 3), kMeasurementDone));
    EXPECT_TRUE(cells->setData(cells->index(0, 0), "COZINHA NOVA"));
    QCoreApplication::processEvents();
    const QVariantMap at{{"c", code}};
    EXPECT_EQ(scalar("select RESPONSAVEL from MEDICAO where CODIGO = :c", at).toString(), "PAULO");
    EXPECT_EQ(scalar("select DATA from MEDICAO where CODIGO = :c", at).toDate(), QDate(2024, 3, 8));
    EXPECT_EQ(scalar("select OCORRENCIA from MEDICAO where CODIGO = :c", at).toString(), kMeasurementDone);
    EXPECT_EQ(scalar("select AMBIENTE from MEDICAO where CODIGO = :c", at).toString(), "COZINHA NOVA");
    EXPECT_EQ(count("PROJETOS_TOLMAR"), 0);
    EXPECT_EQ(f.DBEdit3->text(), "PAULO");  // the boxes show the row as written

    // A date the calendar lacks is told and written nowhere.
    prompts->expectError(kit::text::notADate("31/02/2024"));
    const int row = f.measurements().recNo();
    EXPECT_FALSE(cells->setData(cells->index(row, 1), "31/02/2024"));
    EXPECT_EQ(scalar("select DATA from MEDICAO where CODIGO = :c", at).toDate(), QDate(2024, 3, 8));
}

TEST_F(PerOrderScreensTest, ProjectStepsAndPendingItems)
{
    TF_Projetos_Tolmar p;
    EXPECT_EQ(p.Edit1->text(), "PEDIDO: 1532 - JOSE DA SILVA  - DATA: 01/03/2024");
    prompts->expectInformation(kNoRoom);
    p.IncluirClick();
    p.Edit4->setText("SALA");
    prompts->expectConfirm("Confirma a inclusão deste Projeto?", true);
    p.IncluirClick();
    p.MaskEdit4->setDate(QDate(2024, 3, 20));
    prompts->expectConfirm("Confirma a Aprovação do Projeto?", true);
    p.Button4->click();
    EXPECT_EQ(scalar("select APROVADO from PROJETOS_TOLMAR").toDate(), QDate(2024, 3, 20));
    EXPECT_TRUE(scalar("select EXECUCAO from PROJETOS_TOLMAR").isNull());  // steps are independent
    // A click on the project shows its dates again over what was typed.
    p.MaskEdit2->setDate(QDate(2024, 3, 9));
    Q_EMIT p.DBGrid1->clicked(p.DBGrid1->model()->index(0, 0));
    EXPECT_FALSE(p.MaskEdit2->date().isValid());
    EXPECT_EQ(p.MaskEdit4->date(), QDate(2024, 3, 20));

    TF_Pendencias n;
    n.IncluiClick();
    EXPECT_FALSE(n.bt_inclui->isEnabled());
    n.MaskEdit1->setDate(QDate(2024, 3, 2));
    n.DBEdit1->setText("FALTA CUBA");
    prompts->expectConfirm("Confirma esta gravação?", true);
    n.GravaClick();
    EXPECT_EQ(scalar("select DESCRICAO from PENDENCIAS where PEDIDO = 1532").toString(), "FALTA CUBA");
    EXPECT_EQ(scalar("select DATA from PENDENCIAS").toDate(), QDate(2024, 3, 2));
    // A click on the row shows its date again.
    n.MaskEdit1->setDate(QDate(2024, 3, 9));
    Q_EMIT n.DBGrid1->clicked(n.DBGrid1->model()->index(0, 0));
    EXPECT_EQ(n.MaskEdit1->date(), QDate(2024, 3, 2));
    n.AlterarClick();
    n.DBEdit2->setText("ENTREGUE");
    prompts->expectConfirm("Confirma esta gravação?", true);
    n.GravaClick();
    EXPECT_EQ(count("PENDENCIAS"), 1);
    EXPECT_EQ(scalar("select SOLUCAO from PENDENCIAS").toString(), "ENTREGUE");
    prompts->expectConfirm("Confirma a exclusão desta pendência?", true);
    n.ExcluirClick();
    EXPECT_EQ(count("PENDENCIAS"), 0);
}

// An "OK" beside a date typed halfway or impossible is refused with the
// box's own message and keeps what was typed and what is stored; an empty
// box still clears the date.
TEST_F(PerOrderScreensTest, AProjectDateThatIsNoDateIsRefusedAndTheStoredOneKept)
{
    TF_Projetos_Tolmar p;
    p.Edit4->setText("SALA");
    prompts->expectConfirm("Confirma a inclusão deste Projeto?", true);
    p.IncluirClick();
    exec("update PROJETOS_TOLMAR set EXECUCAO = '2024-03-05', APROVACAO = '2024-03-10', APROVADO = '2024-03-20'");
    Q_EMIT p.DBGrid1->clicked(p.DBGrid1->model()->index(0, 0));
    struct Step {
        kit::ui::DateEdit* box;
        QPushButton* ok;
        const char* column;
        QDate stored;
    };
    const Step steps[] = {{p.MaskEdit2, p.Button2, "EXECUCAO", QDate(2024, 3, 5)},
                          {p.MaskEdit3, p.Button3, "APROVACAO", QDate(2024, 3, 10)},
                          {p.MaskEdit4, p.Button4, "APROVADO", QDate(2024, 3, 20)}};
    for (const Step& s : steps)
        for (const QString& typed : {QStringLiteral("31/02/2024"), QStringLiteral("12/0 /2024")}) {
            s.box->setText(typed);
            prompts->expectError(s.box->refusal());
            s.ok->click();
            EXPECT_EQ(s.box->text(), typed) << s.column;
            EXPECT_EQ(scalar(QStringLiteral("select %1 from PROJETOS_TOLMAR").arg(QLatin1String(s.column))).toDate(),
                      s.stored)
                << s.column << " " << typed.toStdString();
        }
    p.MaskEdit4->setText("");
    prompts->expectConfirm("Confirma a Aprovação do Projeto?", true);
    p.Button4->click();
    EXPECT_TRUE(scalar("select APROVADO from PROJETOS_TOLMAR").isNull());
}

// "DATA" opens on today: a pending item included without choosing a row is
// dated today, not by the row the list opened on; a row's date comes with
// the user's own choice of that row (a click, a key, either button).
TEST_F(PerOrderScreensTest, APendingItemIsDatedTodayUnlessTheUserChoseARow)
{
    insert("PENDENCIAS", {{"CODIGO", 901}, {"PEDIDO", 1532}, {"DATA", QDate(2024, 3, 1)}, {"DESCRICAO", "RODAPE"}});
    insert("PENDENCIAS", {{"CODIGO", 902}, {"PEDIDO", 1532}, {"DATA", QDate(2024, 3, 5)}, {"DESCRICAO", "SOLEIRA"}});
    TF_Pendencias n;
    EXPECT_EQ(n.MaskEdit1->date(), QDate::currentDate());
    // The list moved by code does not date the next item either.
    n.pending().last();
    EXPECT_EQ(n.MaskEdit1->date(), QDate::currentDate());
    EXPECT_EQ(n.DBEdit1->text(), "SOLEIRA");
    n.IncluiClick();
    n.DBEdit1->setText("FALTA CUBA");
    prompts->expectConfirm("Confirma esta gravação?", true);
    n.GravaClick();
    EXPECT_EQ(scalar("select DATA from PENDENCIAS where DESCRICAO = 'FALTA CUBA'").toDate(), QDate::currentDate());
    // After the save the box is today's again, as at opening.
    EXPECT_EQ(n.MaskEdit1->date(), QDate::currentDate());

    // The user's press on a row brings its date.
    uitest::showActive(&n);
    ASSERT_TRUE(n.pending().locate(QStringLiteral("CODIGO"), 901));
    const int firstRow = n.DBGrid1->currentIndex().row();
    ASSERT_GE(firstRow, 0);
    n.pending().locate(QStringLiteral("CODIGO"), 902);
    EXPECT_EQ(n.MaskEdit1->date(), QDate::currentDate());
    uitest::clickCell(n.DBGrid1, n.DBGrid1->model()->index(firstRow, 1));
    EXPECT_EQ(n.pending().field("CODIGO").asInt(), 901);
    EXPECT_EQ(n.MaskEdit1->date(), QDate(2024, 3, 1));
    // A new item then is dated by the row chosen.
    n.IncluiClick();
    EXPECT_EQ(n.MaskEdit1->date(), QDate(2024, 3, 1));
    n.CancelaClick();

    // "Alterar" of the row the list stands on keeps that row's own date.
    ASSERT_TRUE(n.pending().locate(QStringLiteral("CODIGO"), 902));
    n.AlterarClick();
    EXPECT_EQ(n.MaskEdit1->date(), QDate(2024, 3, 5));
    n.DBEdit2->setText("ENTREGUE");
    prompts->expectConfirm("Confirma esta gravação?", true);
    n.GravaClick();
    EXPECT_EQ(scalar("select DATA from PENDENCIAS where CODIGO = 902").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(n.MaskEdit1->date(), QDate::currentDate());
    EXPECT_EQ(scalar("select SOLUCAO from PENDENCIAS where CODIGO = 902").toString(), "ENTREGUE");

    // A row chosen and deleted: the window is as it opens, and the next item
    // is dated today, not by the row that is gone.
    ASSERT_TRUE(n.pending().locate(QStringLiteral("CODIGO"), 902));
    const int secondRow = n.DBGrid1->currentIndex().row();
    n.pending().first();
    uitest::clickCell(n.DBGrid1, n.DBGrid1->model()->index(secondRow, 1));
    ASSERT_EQ(n.MaskEdit1->date(), QDate(2024, 3, 5));
    prompts->expectConfirm("Confirma a exclusão desta pendência?", true);
    n.ExcluirClick();
    ASSERT_EQ(scalar("select count(*) from PENDENCIAS where CODIGO = 902").toInt(), 0);
    EXPECT_EQ(n.MaskEdit1->date(), QDate::currentDate());
    n.IncluiClick();
    n.DBEdit1->setText("FALTA PIA");
    prompts->expectConfirm("Confirma esta gravação?", true);
    n.GravaClick();
    EXPECT_EQ(scalar("select DATA from PENDENCIAS where DESCRICAO = 'FALTA PIA'").toDate(), QDate::currentDate());
}

TEST_F(PerOrderScreensTest, ThePendingItemsBoxesCarryTheirColumnsNames)
{
    TF_Pendencias n;
    const auto captionOf = [&n](QWidget* box) {
        for (const QLabel* l : n.findChildren<QLabel*>())
            if (l->buddy() == box)
                return l->text();
        return QString();
    };
    const std::pair<QWidget*, const char*> boxes[] = {
        {n.MaskEdit1, "DATA"}, {n.DBEdit1, "DESCRICAO"}, {n.DBEdit2, "SOLUCAO"}, {n.DBEdit3, "DTSOLUCAO"}};
    for (const auto& [box, caption] : boxes)
        EXPECT_EQ(captionOf(box), QLatin1String(caption)) << caption;
}

TEST_F(PerOrderScreensTest, TheOverviewsColours)
{
    struct Case {
        bool authorised, concluded;
        std::optional<QColor> background;
    };
    const Case cases[] = {{true, true, QColor(0, 128, 0)},
                          {true, false, QColor(Qt::yellow)},
                          {false, false, QColor(Qt::red)},
                          {false, true, std::nullopt}};
    for (const Case& c : cases) {
        const auto colors = workOrderColors(c.authorised, c.concluded);
        EXPECT_EQ(colors ? std::optional<QColor>(colors->background) : std::nullopt, c.background);
    }
    EXPECT_EQ(measurementColors(kMeasurementDone).background, QColor(0, 128, 0));
    EXPECT_EQ(projectColors(true).background, QColor(0, 128, 0));
    EXPECT_EQ(measurementColors("VOLTAR").background, QColor(Qt::yellow));
    EXPECT_EQ(projectColors(true).text, QColor(Qt::white));

    insert(
        "MOVENTREGA",
        {{"CODIGO", 5}, {"TIPO", "1"}, {"N_VENDA", 1532}, {"DTAUTORIZA", QDateTime(QDate(2024, 3, 2), QTime(8, 0))}});
    TF_Pcp_Tolmar f;
    EXPECT_EQ(f.Memo1->toPlainText(), kNoFollowUp);
    const QModelIndex cell = f.DBGrid3->model()->index(0, 0);
    EXPECT_EQ(f.DBGrid3->model()->data(cell, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
}

}  // namespace
