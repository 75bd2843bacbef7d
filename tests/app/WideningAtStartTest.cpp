// A shop installs this program on a database an earlier version made: the
// start widens the columns the program now writes whole. Another seat at
// work in the table does not hold a widening up; one the database refuses
// stops the start with a clear message, so no form meets the narrower
// column, and the next start, once the cause is gone, widens it. Nothing
// typed is lost on either road.
#include "support/EarlierDatabase.h"
#include "support/ScriptedPromptsGuard.h"

#include "kit/ui/Modal.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "operations/production/perorder/OrderFollowUp.h"
#include "shell/Dm.h"
#include "shell/U_Abertura.h"
#include "shell/check/DatabaseCheck.h"
#include "shell/check/untVerifica.h"

#include <QCoreApplication>
#include <QDate>

namespace {

const QString kWideningRefused = QStringLiteral(
    "O banco de dados não pôde ser atualizado para esta versão do sistema (MEDICAO.AMBIENTE).\n"
    "O sistema será fechado. Feche o sistema nos demais terminais e entre novamente; "
    "persistindo a mensagem, entre em contato com o suporte.");

class WideningAtStart : public testsupport::EarlierDbTest {
protected:
    void SetUp() override
    {
        EarlierDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // an order with a room of 45 characters, as the sales room box takes
        exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, VALOR) values (900, '2', 10)"));
        exec(QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, AMBIENTE, QTDE) "
                            "values (9001, 900, '2', '1', :a, 1)"),
             {{"a", room}});
    }
    int width()
    {
        return scalar(QStringLiteral("select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS rf join RDB$FIELDS f on "
                                     "f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE where rf.RDB$RELATION_NAME = 'MEDICAO' "
                                     "and rf.RDB$FIELD_NAME = 'AMBIENTE'"))
            .toInt();
    }
    QString measured() { return scalar(QStringLiteral("select AMBIENTE from MEDICAO where PEDIDO = 900")).toString(); }

    const QString room = QString(44, u'S') + u'!';
};

TEST_P(WideningAtStart, AnotherSeatWritingInTheTableDoesNotHoldItUp)
{
    auto seat = openAnother();
    {
        kit::db::Transaction theirs(*seat);
        kit::db::execute(theirs, QStringLiteral("insert into MEDICAO (CODIGO, PEDIDO, AMBIENTE) values (-1, 101, "
                                                "'COZINHA')"));
        EXPECT_EQ(shell::runDatabaseCheck(db(), {}).columnsNotChanged, QStringList{});
        EXPECT_EQ(width(), 50);
        EXPECT_EQ(operations::production::generateMeasurements(db(), 900, QDate(2024, 3, 4)), 1);
        EXPECT_EQ(measured(), room);
        theirs.commit();
    }
    EXPECT_EQ(scalar(QStringLiteral("select AMBIENTE from MEDICAO where CODIGO = -1")).toString(),
              QStringLiteral("COZINHA"));
}

// The shop's own index holds the room beside a long note: a wider room
// would pass the index key's limit, and the database refuses the widening.
TEST_P(WideningAtStart, OneTheDatabaseRefusesStopsTheStartUntilItIsMade)
{
    exec(QStringLiteral("alter table MEDICAO add NOTA varchar(368)"));
    exec(QStringLiteral("create index MEDICAO_NOTA on MEDICAO (NOTA, AMBIENTE)"));
    ASSERT_EQ(width(), 40);
    {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectError(kWideningRefused);
        const shell::CheckOutcome out = shell::runDatabaseCheck(db(), {});
        EXPECT_EQ(out.columnsNotChanged, QStringList{QStringLiteral("MEDICAO.AMBIENTE")});
    }
    ASSERT_EQ(width(), 40);
    // what a form would meet had the start gone on
    EXPECT_THROW(operations::production::generateMeasurements(db(), 900, QDate(2024, 3, 4)), std::exception);
    EXPECT_EQ(measured(), QString());

    // the support drops the shop's index: the next start widens the room
    exec(QStringLiteral("drop index MEDICAO_NOTA"));
    EXPECT_EQ(shell::runDatabaseCheck(db(), {}).columnsNotChanged, QStringList{});
    EXPECT_EQ(width(), 50);
    EXPECT_EQ(operations::production::generateMeasurements(db(), 900, QDate(2024, 3, 4)), 1);
    EXPECT_EQ(measured(), room);
}

// At the program's start the main window shows the check first: refused,
// it closes without its exit question and opens no session.
TEST_P(WideningAtStart, TheMainWindowClosesWhenTheStartIsRefused)
{
    exec(QStringLiteral("alter table MEDICAO add NOTA varchar(368)"));
    exec(QStringLiteral("create index MEDICAO_NOTA on MEDICAO (NOTA, AMBIENTE)"));
    shell::Tdm dm(db());
    shell::TF_Abertura w(dm);
    w.show();
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("frmVerifica"), [](QDialog& f) {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectError(kWideningRefused);
        auto& check = static_cast<shell::TfrmVerifica&>(f);
        // the dialog runs the check once it is on screen
        QCoreApplication::processEvents();
        EXPECT_EQ(check.outcome().columnsNotChanged, QStringList{QStringLiteral("MEDICAO.AMBIENTE")});
        check.accept();
    });
    w.FormShow();
    EXPECT_FALSE(w.isVisible());
    // the session's records were never opened
    EXPECT_FALSE(w.session().Qy_Param.isActive());
}

INSTANTIATE_TEST_SUITE_P(Versions, WideningAtStart, ::testing::ValuesIn(testsupport::earlierVersions()),
                         [](const ::testing::TestParamInfo<QString>& named) {
                             return QString(named.param).replace(u'-', u'_').toStdString();
                         });

}  // namespace
