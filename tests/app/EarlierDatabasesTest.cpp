// A shop that installs this program keeps the database an earlier version
// made: after the start its work goes on there as on a new one. An order
// sent to the dead archive comes back whole, a supplier's price sheet is
// calculated, and every window opens without a database error.
#include "EveryWindow.h"
#include "support/EarlierDatabase.h"

#include "kit/report/RowSource.h"
#include "purchasing/workbooks/SheetImport.h"
#include "sales/consult/archive/DeadArchive.h"
#include "shell/check/DatabaseCheck.h"

#include <QDialog>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

class EarlierDatabaseAtWork : public testsupport::EarlierDbTest {
protected:
    void SetUp() override
    {
        EarlierDbTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            shell::runDatabaseCheck(db(), {});
    }
    QVector<QVariantMap> order(int codigo)
    {
        kit::db::Transaction tr(db());
        QVector<QVariantMap> rows = kit::report::queryRows(
            tr, QStringLiteral("select * from MOVIMENTO where CODIGO = :c"), {{QStringLiteral("c"), codigo}});
        rows +=
            kit::report::queryRows(tr, QStringLiteral("select * from MOVIMENTO1 where N_VENDAS = :c order by I_VENDAS"),
                                   {{QStringLiteral("c"), codigo}});
        return rows;
    }
};

TEST_P(EarlierDatabaseAtWork, AnOrderSentToTheArchiveComesBackWithEveryColumn)
{
    // The columns this version added, filled on the order the shop had.
    exec(
        QStringLiteral("update MOVIMENTO set IND_MJ = 12.5, C_ESP = 'X', LOCAL_COD = 3, ID_FRETE = 40.1, "
                       "OBS1 = 'linha 1', CONCLUSAO = '2024-02-09 16:30:00', IND_RT = 1.125 where CODIGO = 101"));
    exec(
        QStringLiteral("update MOVIMENTO1 set SOMA = '1,20 + 1,14', FATOR = 1.5, VALOR_I = 2, COPINS = 'COPA', "
                       "PRECO_UNIT_M = 99.9 where N_VENDAS = 101"));
    const QVector<QVariantMap> before = order(101);
    ASSERT_EQ(before.size(), 3);

    sales::consult::DeadArchive archive(registers::Context{&db(), QStringLiteral("1"), QStringLiteral("MESTRE")});
    archive.sendOne(101);
    EXPECT_TRUE(order(101).isEmpty());
    archive.restoreOne(scalar(QStringLiteral("select CODG from MOVIMENTO_M where CODIGO = 101")).toInt());

    const QVector<QVariantMap> after = order(101);
    ASSERT_EQ(after.size(), before.size());
    for (int r = 0; r < before.size(); ++r)
        for (auto it = before[r].begin(); it != before[r].end(); ++it)
            EXPECT_EQ(after[r].value(it.key()), it.value()) << r << " " << it.key().toStdString();

    // The order the earlier version archived comes back too.
    archive.restoreOne(1);
    EXPECT_EQ(scalar(QStringLiteral("select NOMCLI from MOVIMENTO where CODIGO = 55")).toString(),
              QStringLiteral("BRUNO"));
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from MOVIMENTO1 where N_VENDAS = 55")).toString(),
              QStringLiteral("SOLEIRA"));
}

// "Exportar" stages the sheet's lines, "Calcular" prices the products from
// them and names the lines it did not find; a sheet of new products is
// imported once.
TEST_P(EarlierDatabaseAtWork, ASuppliersPriceSheetIsCalculated)
{
    using purchasing::workbooks::Cell;
    exec(
        QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, CUSTO, ORIGEM, C_FABRICANTE, UN, GRUPO, "
                       "FRETE, GANHO, ICMS_D, COMISSAO1, AD_DESCONTO) "
                       "values (1, '2', 'CUBA A', 10, '1', 'M1', 'PC', 'CUBAS', 10, 30, 12, 3, 5)"));
    const purchasing::workbooks::Sheet sheet{{Cell{QStringLiteral("CABECALHO")}},
                                             {Cell{}, Cell{QStringLiteral("M1")}, Cell{QStringLiteral("90"), true, 90}},
                                             {Cell{}, Cell{QStringLiteral("X9")}, Cell{QStringLiteral("7"), true, 7}}};
    EXPECT_EQ(purchasing::workbooks::stageExcel(db(), true, sheet), 2);
    const purchasing::workbooks::CalcResult r = purchasing::workbooks::calcularExcel(db(), false);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select CUSTO from PRODUTOS where CODIGO = 1")).toDouble(), 90);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VL_VENDA from PRODUTOS where CODIGO = 1")).toDouble(), 200);
    EXPECT_EQ(r.notFound, QStringList{QStringLiteral(" 1  -  X9  -  7")});

    // A sheet of new products staged and imported, once: the staging's mark
    // reached the earlier database's table.
    const purchasing::workbooks::Sheet products{
        {Cell{QStringLiteral("CABECALHO")}},
        {Cell{QStringLiteral("PISOS")}, Cell{}, Cell{QStringLiteral("PISO SEM CODIGO")}, Cell{},
         Cell{QStringLiteral("PC")}, Cell{QStringLiteral("9"), true, 9}}};
    using purchasing::workbooks::Shape;
    exec(QStringLiteral("alter sequence GEN_PRODUTOS_ID restart with 10"));  // past the product typed above
    ASSERT_EQ(purchasing::workbooks::stageSheet(db(), Shape::S, products), 1);
    EXPECT_EQ(purchasing::workbooks::importStaged(db(), Shape::S, {}, QDate(2024, 3, 5)).written, 1);
    EXPECT_THROW(purchasing::workbooks::importStaged(db(), Shape::S, {}, QDate(2024, 3, 5)),
                 purchasing::workbooks::ImportRefused);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from PRODUTOS where DESCRICAO = 'PISO SEM CODIGO'")).toInt(), 1);
}

// What the walk meets on a database: the errors shown, and the windows that
// showed none (those that only print, or refuse an empty database, show none
// on a new database either).
struct Walked {
    QStringList errors;
    QSet<QString> notShown;
};

Walked walkOver(kit::db::Database& db)
{
    Walked out;
    apptest::EveryWindow walk(db);
    walk.visit([&](const QString& name, QDialog&) {
        for (const QString& asked : walk.takeAsked())
            if (asked.startsWith(QLatin1String("error:")))
                out.errors << name + QStringLiteral(": ") + asked;
    });
    for (const QString& entry : walk.notOpened())
        out.notShown << entry;
    return out;
}

TEST_P(EarlierDatabaseAtWork, EveryWindowOpensWithoutADatabaseError)
{
    const Walked earlier = walkOver(db());
    EXPECT_TRUE(earlier.errors.isEmpty()) << earlier.errors.join(u'\n').toStdString();

    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("nova.fdb"));
    ASSERT_TRUE(QFile::copy(testsupport::templateDatabase(), fresh));
    QFile::setPermissions(fresh, QFile::ReadOwner | QFile::WriteOwner);
    kit::db::Database today;
    today.open(fresh, QString());
    shell::runDatabaseCheck(today, {});
    const QSet<QString> onlyHere = earlier.notShown - walkOver(today).notShown;
    EXPECT_TRUE(onlyHere.isEmpty()) << QStringList(onlyHere.begin(), onlyHere.end()).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Versions, EarlierDatabaseAtWork, ::testing::ValuesIn(testsupport::earlierVersions()),
                         [](const ::testing::TestParamInfo<QString>& named) {
                             return QString(named.param).replace(u'-', u'_').toStdString();
                         });

}  // namespace
