// The service-order actions of the search and the editor on an O.S. or an
// item another seat deleted, or moved on, since this seat read it (while a
// question waited, where the action asks one): each is refused with its
// reason and writes nothing, never reported as done.
#include "OsFixture.h"

#include "operations/serviceorders/OsPreparation.h"
#include "operations/serviceorders/OsSave.h"
#include "operations/serviceorders/OsStatusActions.h"
#include "operations/serviceorders/OsWorkflow.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "ui_U_Consped_rm.h"

#include "kit/db/BusyCursor.h"
#include "kit/db/Database.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/CommitOrTell.h"

#include <functional>

using namespace operations::serviceorders;

namespace {

class OsActionsTwoSeats : public ostest::OsTest {};

TEST_F(OsActionsTwoSeats, AnActionOnAnOsChangedOrDeletedMeanwhileIsRefused)
{
    const QString osGone = QStringLiteral(
        "delete from MOVENTREGA1 where N_VENDAS = 40; "
        "delete from MOVENTREGA where CODIGO = 40");
    const QString itemGone = QStringLiteral("delete from MOVENTREGA1 where I_VENDAS = 503");
    const QDate day(2025, 3, 10);
    struct Case {
        const char* what;
        QString before;    // the O.S. as this seat read it
        QString question;  // the action's question (empty: none); seat B writes while it waits
        QString seatB;
        std::function<void()> act;
        QString refusal;
        QString left = {};  // the header as the other seat left it (none: as read)
    };
    const auto state = [this] {
        return scalar(
                   "select coalesce(LIBERA, '') || '|' || coalesce(AUTORIZA, '') || '|' || "
                   "coalesce(cast(DT_CONCLUSAO as varchar(24)), '') from MOVENTREGA")
            .toString();
    };
    const Case cases[] = {
        {"conclusion", {}, {}, osGone, [&] { OsStatusActions(db()).conclude(40, day); }, kit::db::kRowDeletedText},
        {"conclusion reversed", QStringLiteral("update MOVENTREGA set DT_CONCLUSAO = '2025-03-02'"), kEstornaConclusao,
         osGone, [&] { OsStatusActions(db()).conclude(40, day); }, kit::db::kRowDeletedText},
        {"item concluded",
         {},
         {},
         itemGone,
         [&] { OsStatusActions(db()).toggleItem(503, day); },
         kit::db::kRowDeletedText},
        {"item conclusion reversed", QStringLiteral("update MOVENTREGA1 set DT_CONCLUSAO = '2025-03-02'"), kEstornaItem,
         itemGone, [&] { OsStatusActions(db()).toggleItem(503, day); }, kit::db::kRowDeletedText},
        {"delivery date",
         {},
         {},
         osGone,
         [&] { OsStatusActions(db()).deliveryDate(40, day); },
         kit::db::kRowDeletedText},
        {"project approved",
         {},
         {},
         osGone,
         [&] { OsStatusActions(db()).approveProject(40, day, 5); },
         kit::db::kRowDeletedText},
        {"conferred",
         {},
         kConfirmaConferencia,
         osGone,
         [&] { OsWorkflow(ctx).confer(40, day); },
         kit::db::kRowDeletedText},
        {"back to initial", QStringLiteral("update MOVENTREGA set LIBERA = '1'"), kConfirmaRetornoInicial,
         QStringLiteral("update MOVENTREGA set AUTORIZA = '1' where CODIGO = 40"),
         [&] { OsWorkflow(ctx).backToInitial(40); }, kit::db::kRowChangedText, QStringLiteral("1|1|")},
        {"back to conferred", QStringLiteral("update MOVENTREGA set LIBERA = '1', AUTORIZA = '1'"),
         kConfirmaRetornoLiberado, QStringLiteral("update MOVENTREGA set AUTORIZA = null where CODIGO = 40"),
         [&] { OsWorkflow(ctx).backToConferred(40); }, kit::db::kRowChangedText, QStringLiteral("1||")},
        {"forecast", {}, {}, osGone, [&] { OsWorkflow(ctx).setForecast(40, day); }, kit::db::kRowDeletedText},
    };
    auto other = openAnother();
    const auto elsewhere = [&](const QString& statements) {
        for (const QString& sql : statements.split(QStringLiteral("; "))) {
            kit::db::Transaction t(*other);
            kit::db::execute(t, sql);
            t.commit();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        storeOs(40, 1532, 1);
        storeItem(503, 40, "2", 1);
        if (!c.before.isEmpty())
            exec(c.before);
        const QString before = state();
        if (c.question.isEmpty())
            elsewhere(c.seatB);
        else
            prompts->expectConfirm(c.question, true).meanwhile([&] { elsewhere(c.seatB); });
        if (c.question == kEstornaConclusao)
            prompts->expectConfirm(kEstornaParciais, true);
        try {
            c.act();
            ADD_FAILURE() << "reported done";
        } catch (const kit::db::RowChangedError& e) {
            EXPECT_EQ(e.message(), c.refusal);
        }
        // The O.S. as this seat read it, or as the other seat left it.
        if (count("MOVENTREGA") > 0) {
            EXPECT_EQ(state(), c.left.isNull() ? before : c.left);
        }
        EXPECT_TRUE(scalar("select max(ENTREGA) from MOVENTREGA").isNull());
        EXPECT_EQ(count("MOVENTREGA1", "where DT_CONCLUSAO = :d", {{"d", day}}), 0);
    }

    // "Corrigir" of an item another seat deleted while the question waited.
    exec("delete from MOVENTREGA1");
    storeItem(503, 40, "2", 1);
    scratch(1, {{"ITEM_IND", 503}, {"QTDE", 1}});
    prompts->expectConfirm(kConfirmaCorrecao, true).meanwhile([&] { elsewhere(itemGone); });
    prompts->expectInformation(kErroGravacao + u'\n' + kit::db::kRowDeletedText);
    EXPECT_FALSE(OsPreparation(db(), kUser).correctOverDelivery(1, 503));
    EXPECT_EQ(count("X_MOVITEMP", "where TIPO_ITEM = 'E'"), 0);
}

// The status buttons are offered at the load; another seat may move the
// O.S. along the chain (or back) before this seat's step is confirmed. A
// step from a status the O.S. no longer has is refused and tells why: no O.S.
// authorised without a conference, no conference written over an authorised
// one, no stock lowered.
TEST_F(OsActionsTwoSeats, AStepFromAStatusAnotherSeatLeftIsRefused)
{
    switches({}, {11});
    insert("PRODUTOS", {{"CODIGO", 10}, {"LINHA", "2"}, {"DESCRICAO", "P"}, {"SALDO_M2", 50}, {"PERDA", 0}});
    const QDate day(2025, 3, 10);
    struct Case {
        const char* what;
        QString before;  // the O.S. as this seat read it
        QString question;
        QString seatB;
        bool authorising;
        QString told;
        QString left;  // LIBERA|AUTORIZA|LIBERANTE as the other seat left it
    };
    const Case cases[] = {
        {"authorised after another seat returned it to initial",
         QStringLiteral("update MOVENTREGA set LIBERA = '1', LIBERANTE = 'JOAO'"), kConfirmaAutorizacao,
         QStringLiteral("update MOVENTREGA set LIBERA = null, LIBERANTE = null, DTLIBERA = null where CODIGO = 40"),
         true, kPedidoNaoConferido, QStringLiteral("||")},
        {"conferred after another seat conferred and authorised it",
         {},
         kConfirmaConferencia,
         QStringLiteral("update MOVENTREGA set LIBERA = '1', LIBERANTE = 'JOAO', AUTORIZA = '1' where CODIGO = 40"),
         false,
         kPedidoAutorizado,
         QStringLiteral("1|1|JOAO")},
        {"conferred after another seat conferred it",
         {},
         kConfirmaConferencia,
         QStringLiteral("update MOVENTREGA set LIBERA = '1', LIBERANTE = 'JOAO' where CODIGO = 40"),
         false,
         kErroGravacao + u'\n' + kit::db::kRowChangedText,
         QStringLiteral("1||JOAO")},
    };
    auto other = openAnother();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA");
        storeOs(40, 1532, 1);
        storeItem(503, 40, "2", 3);
        exec("update PRODUTOS set SALDO_M2 = 50");
        if (!c.before.isEmpty())
            exec(c.before);
        prompts->expectConfirm(c.question, true).meanwhile([&] {
            kit::db::Transaction t(*other);
            kit::db::execute(t, c.seatB);
            t.commit();
        });
        prompts->expectInformation(c.told);
        WorkflowOutcome outcome = WorkflowOutcome::Refused;  // as the editor's status step starts
        kit::ui::writeOrTell(
            [&] { outcome = c.authorising ? OsWorkflow(ctx).authorise(40, day) : OsWorkflow(ctx).confer(40, day); },
            kErroGravacao);
        EXPECT_NE(outcome, WorkflowOutcome::Done);
        EXPECT_EQ(scalar("select coalesce(LIBERA, '') || '|' || coalesce(AUTORIZA, '') || '|' || "
                         "coalesce(LIBERANTE, '') from MOVENTREGA")
                      .toString(),
                  c.left);
        EXPECT_DOUBLE_EQ(scalar("select SALDO_M2 from PRODUTOS where CODIGO = 10").toDouble(), 50);
    }
}

// "Autorizar a Execução do Projeto" confirmed on this seat while another
// seat confirms the same O.S. (on 12/03): the other seat's approval is
// committed as this seat's statement number `at` starts, for every
// statement of the confirmation. One approval stands, with its own forecast,
// and what its reversal gives back is the forecast the O.S. had before any
// (01/04); this seat, when its approval is not the one standing, was told:
// asked whether to reverse the approval it found, or refused.
TEST_F(OsActionsTwoSeats, TwoSeatsApprovingOneProjectKeepTheForecastBeforeBoth)
{
    const QDate before(2025, 4, 1), mine(2025, 3, 10), theirs(2025, 3, 12);
    const QString refused = kErroGravacaoSituacao + u'\n' + kit::db::kRowChangedText;
    exec("update PARAM set NDIASEXEC = 10");
    auto other = openAnother();
    // The other seat does not wait: a confirmation that meets this seat's
    // uncommitted approval is refused there, and nothing of it is stored.
    other->setLockTimeout(0);
    for (int at = 1;; ++at) {
        SCOPED_TRACE(at);
        exec("delete from MOVENTREGA");
        storeOs(40, 1532, 1, {{"ENTREGA", before}});
        TF_Consped_rm s(nullptr, ctx);
        s.show();
        ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 40));
        s.AutorizaraExecuo1Click();
        s.ui->MaskEdit6->setDate(mine);
        int started = 0;
        bool inside = false, fired = false, theirsStored = false;
        testsupport::ScriptedPromptsGuard asked;
        // Either seat that finds the O.S. approved is asked whether to
        // reverse it, and keeps it.
        asked->answerOthersBy([](const kit::ui::PromptRecord&, const QString&) {
            return kit::ui::ScriptedPrompts::Reply{kit::ui::Answer::No, {}};
        });
        kit::db::BusyCursor::setWorkObserver([&] {
            if (inside || ++started != at)
                return;
            inside = fired = true;
            try {
                theirsStored = OsStatusActions(*other).approveProject(40, theirs, 10).headerChanged;
            } catch (const kit::db::DbError&) {}
            inside = false;
        });
        s.BitBtn6Click();
        kit::db::BusyCursor::setWorkObserver({});
        if (!fired)
            break;
        const QDate approved = scalar("select cast(DT_APEXEC as date) from MOVENTREGA").toDate();
        EXPECT_EQ(approved, theirsStored ? theirs : mine);
        EXPECT_EQ(scalar("select cast(ENTREGA as date) from MOVENTREGA").toDate(), approved.addDays(10));
        EXPECT_EQ(scalar("select cast(ENTREGA_ANT as date) from MOVENTREGA").toDate(), before);
        if (theirsStored) {
            QStringList told;
            for (const kit::ui::PromptRecord& p : asked->shown())
                told << p.text;
            EXPECT_TRUE(told.contains(kEstornaProjeto) || told.contains(refused)) << told.join(u'|').toStdString();
        }
    }
}

// The reversal's question waits while another seat reverses the same
// approval (and, on the second road, approves the O.S. again on 12/03).
// The reversal confirmed then is refused and the O.S. stays as the other
// seat left it: its approval, if any, still gives back the forecast before
// (01/04).
TEST_F(OsActionsTwoSeats, AReversalOfAnApprovalAnotherSeatReversedMeanwhileIsRefused)
{
    const QDate before(2025, 4, 1), mine(2025, 3, 10), theirs(2025, 3, 12);
    exec("update PARAM set NDIASEXEC = 10");
    auto other = openAnother();
    for (const bool approvedAgain : {false, true}) {
        SCOPED_TRACE(approvedAgain ? "reversed and approved again" : "reversed");
        exec("delete from MOVENTREGA");
        storeOs(40, 1532, 1, {{"ENTREGA", before}});
        OsStatusActions(db()).approveProject(40, mine, 10);
        TF_Consped_rm s(nullptr, ctx);
        s.show();
        ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 40));
        s.AutorizaraExecuo1Click();
        s.ui->MaskEdit6->setDate(mine);
        {
            testsupport::ScriptedPromptsGuard asked;
            asked->expectConfirm(kEstornaProjeto, true).meanwhile([&] {
                OsStatusActions(*other).approveProject(40, mine, 10);
                if (approvedAgain)
                    OsStatusActions(*other).approveProject(40, theirs, 10);
            });
            // the other seat's own question
            asked->expectConfirm(kEstornaProjeto, true);
            asked->expectInformation(kErroGravacaoSituacao + u'\n' + kit::db::kRowChangedText);
            s.BitBtn6Click();
        }
        const QString left = scalar(
                                 "select coalesce(cast(cast(DT_APEXEC as date) as varchar(10)), '-') || ' ' || "
                                 "coalesce(cast(cast(ENTREGA as date) as varchar(10)), '-') || ' ' || "
                                 "coalesce(cast(cast(ENTREGA_ANT as date) as varchar(10)), '-') from MOVENTREGA")
                                 .toString();
        EXPECT_EQ(left, approvedAgain ? QStringLiteral("2025-03-12 2025-03-22 2025-04-01")
                                      : QStringLiteral("- 2025-04-01 -"));
    }
}

}  // namespace
