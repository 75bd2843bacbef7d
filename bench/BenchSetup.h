// What the benchmarks' set-ups share: a database of the schema made for the
// run (or kept between runs), rows generated a thousand per statement, and
// the generated sales document of a shop: the products, a seat's items in
// the sales form's work table, an order's down payment and instalments, the
// print context the sales form gives its layouts. What differs from one
// bench to another is a parameter.
#pragma once

#include "BenchSize.h"

#include "printing/layouts/SalesPrintContext.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>

namespace benchsetup {

// A database of the schema made for the run in a folder of its own, removed
// with it. The benches' fixtures derive from it and fill it.
struct ScratchDatabase {
    QTemporaryDir dir;
    kit::db::Database db;

    explicit ScratchDatabase(const QString& file)
    {
        const QString path = dir.filePath(file);
        schema::createDatabase(path, QString(), false);
        db.open(path, QString());
    }
};

// A large database kept at MARMORARIA_BENCH_DB when that is set (made once,
// reused by the next runs), otherwise made in a folder of its own; the small
// set-ups of a run once never use the kept one. It is made under another
// name first, so a run stopped half way leaves no database that looks whole;
// `fill` writes its rows in one transaction.
class KeptDatabase {
public:
    KeptDatabase(QString file, QString making, std::function<void(kit::db::Transaction&)> fill)
        : file_(std::move(file)), making_(std::move(making)), fill_(std::move(fill))
    {}

    const QString& path()
    {
        if (!path_.isEmpty())
            return path_;
        if (!benchrun::small())
            path_ = qEnvironmentVariable("MARMORARIA_BENCH_DB");
        if (path_.isEmpty()) {
            dir_ = std::make_unique<QTemporaryDir>();
            path_ = dir_->filePath(file_);
        }
        if (!QFileInfo::exists(path_)) {
            std::fprintf(stderr, "Criando %s em %s...\n", qPrintable(making_), qPrintable(path_));
            const QString partial = path_ + QStringLiteral(".parcial");
            QFile::remove(partial);
            schema::createDatabase(partial, QString(), false);
            {
                kit::db::Database db;
                db.open(partial, QString());
                kit::db::Transaction tr(db);
                fill_(tr);
                tr.commit();
            }
            if (!QFile::rename(partial, path_))
                qFatal("Não foi possível renomear %s", qPrintable(partial));
        }
        return path_;
    }

    // Opened once for the run.
    kit::db::Database& db()
    {
        if (!db_.isOpen())
            db_.open(path(), QString());
        return db_;
    }

private:
    QString file_;
    QString making_;
    std::function<void(kit::db::Transaction&)> fill_;
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
    kit::db::Database db_;
};

// The numbers n of a batch of a thousand from :a, for an "insert ... select"
// that makes a thousand rows per statement.
inline const QString kThousandNumbers = QStringLiteral(
    "(select first 1000 cast(:a as integer) + row_number() over () - 1 as n "
    "from RDB$TYPES x cross join RDB$TYPES y)");

// Runs the statements, in turn, for each batch of a thousand up to `total`.
inline void inThousands(int total, std::initializer_list<kit::db::Query*> statements)
{
    for (int from = 1; from <= total; from += 1000)
        for (kit::db::Query* q : statements) {
            q->bind(QStringLiteral("a"), from);
            q->exec();
        }
}

// The rooms of a generated document, in the order the items fill them.
inline const char* const kRooms[] = {"Cozinha", "Banho Social", "Lavanderia", "Sala", "Varanda Gourmet"};
// The product kinds (LINHA) the generated products and items cycle through.
inline const char* const kKinds[] = {"1", "2", "3", "1", "4"};

// Products of the register: CODIGO 1 to `count`, sold by the m² at 500.
struct Products {
    int count = 10;
    QString description;                        // "%1": the code
    std::function<QString(int code)> kind;      // LINHA
    std::function<QVariant(int code)> picture;  // IMAGEM (none: no picture column)
};

inline void insertProducts(kit::db::Transaction& tr, const Products& p)
{
    const QString sql = p.picture ? QStringLiteral(
                                        "insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA, "
                                        "IMAGEM) values (:c, :l, :d, 'M2', 500, :i)")
                                  : QStringLiteral(
                                        "insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA) "
                                        "values (:c, :l, :d, 'M2', 500)");
    for (int c = 1; c <= p.count; ++c) {
        QVariantMap values{
            {QStringLiteral("c"), c}, {QStringLiteral("l"), p.kind(c)}, {QStringLiteral("d"), p.description.arg(c)}};
        if (p.picture)
            values.insert(QStringLiteral("i"), p.picture(c));
        kit::db::execute(tr, sql, values);
    }
}

// A seat's items in the sales form's work table (X_MOVITEMP), spread over
// the five rooms in order: each 2 pieces of 1,20 x 0,60 (1,44 m²) at 500
// the m², 720 the item.
struct SeatItems {
    int user = 0;
    int count = 100;
    std::function<int(int i)> product;                // the i-th item's product code
    std::function<QString(int i, int product)> kind;  // LINHA
    QString description;                              // "%1": the product code
    QString finish;                                   // DESCRICAO1
    QString un;                                       // UN
    QVariant frete;                                   // ID_FRETE (null: not written)
};

inline void insertSeatItems(kit::db::Transaction& tr, const SeatItems& s)
{
    const bool frete = !s.frete.isNull();
    const QString sql =
        QStringLiteral(
            "insert into X_MOVITEMP (COD1, USUARIO, COD2, AMBIENTE, DESCRICAO, DESCRICAO1, COD_PRODUTO, "
            "LINHA, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, UM, UN, PRECO_UNIT, TOTAL_VISTA") +
        (frete ? QStringLiteral(", ID_FRETE") : QString()) +
        QStringLiteral(
            ") values (gen_id(GEN_X_MOVITEMP_ID, 1), :u, :n, :a, :d, :f, :p, :l, 2, 1.2, 0.6, 1.44, "
            "'M2', :un, 500, 720") +
        (frete ? QStringLiteral(", :fr)") : QStringLiteral(")"));
    for (int i = 0; i < s.count; ++i) {
        const int product = s.product(i);
        QVariantMap values{{QStringLiteral("u"), s.user},
                           {QStringLiteral("n"), i + 1},
                           {QStringLiteral("a"), QString::fromLatin1(kRooms[i * 5 / s.count])},
                           {QStringLiteral("d"), s.description.arg(product)},
                           {QStringLiteral("f"), s.finish},
                           {QStringLiteral("p"), QString::number(product)},
                           {QStringLiteral("l"), s.kind(i, product)},
                           {QStringLiteral("un"), s.un}};
        if (frete)
            values.insert(QStringLiteral("fr"), s.frete);
        kit::db::execute(tr, sql, values);
    }
}

// An order's receivables: a down payment of 1.000,00 and twelve monthly
// instalments of 500,00 from 10/01/2026, all by "BOLETO".
inline void insertOrderInstalments(kit::db::Transaction& tr, int order)
{
    kit::db::execute(tr, QStringLiteral("insert into TABDESH (CODIGO, DESCRI) values (1, 'BOLETO')"));
    for (int s = 0; s <= 12; ++s)
        kit::db::execute(tr,
                         QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, SEQU, VALOR_PA, DTVEN, FPGTO) "
                                        "values (:c, :v, :s, :x, :d, '1')"),
                         {{QStringLiteral("c"), s + 1},
                          {QStringLiteral("v"), order},
                          {QStringLiteral("s"), s},
                          {QStringLiteral("x"), s == 0 ? 1000.0 : 500.0},
                          {QStringLiteral("d"), QDate(2026, 1, 10).addMonths(s)}});
}

// What the sales form gives its layouts for the generated document: the shop
// `empresa`, its parameter record with every switch off, the client ANA
// SOUZA, the seller PEDRO (`sellerEmail`), the document `number` as an order
// or a budget, its date, boxes and payment text; no logo in the program folder.
inline printing::layouts::SalesPrintContext salesPrintContext(kit::db::Database& db, int user, int number, bool order,
                                                              QVariantMap empresa, const QString& sellerEmail)
{
    printing::layouts::SalesPrintContext c;
    c.db = &db;
    c.user = user;
    c.programFolder = QStringLiteral("/pasta-sem-logo");
    c.empresa = std::move(empresa);
    c.param = {{QStringLiteral("CONTROLE"), QString(50, u'F')},
               {QStringLiteral("CONTROLE1"), QString(80, u'F')},
               {QStringLiteral("NVIAS"), 0},
               {QStringLiteral("DIAS_ENTREGA"), 10},
               {QStringLiteral("N_DIAS_LIM"), 1}};
    c.header = {{QStringLiteral("DATA"), QDate(2026, 3, 2)},
                {QStringLiteral("OBRA"), QStringLiteral("RESIDENCIA SOUZA")},
                {QStringLiteral("ENDERECO"), QStringLiteral("AV. BRASIL, 50")},
                {QStringLiteral("BAIRRO"), QStringLiteral("JARDIM")},
                {QStringLiteral("CIDADE"), QStringLiteral("CAMPINAS")},
                {QStringLiteral("UF"), QStringLiteral("SP")},
                {QStringLiteral("USUARIO"), QStringLiteral("MARIA")},
                {QStringLiteral("CONTRATO"), 321}};
    c.cliente = {{QStringLiteral("CLI_NOME"), QStringLiteral("ANA SOUZA")},
                 {QStringLiteral("CLI_CPF"), QStringLiteral("529.982.247-25")},
                 {QStringLiteral("CLI_ENDERECO"), QStringLiteral("RUA DO GRANITO")},
                 {QStringLiteral("CLI_BAIRRO"), QStringLiteral("JARDIM")},
                 {QStringLiteral("CLI_CIDADE"), QStringLiteral("CAMPINAS")},
                 {QStringLiteral("CLI_UF"), QStringLiteral("SP")},
                 {QStringLiteral("CLI_TELEFONE"), QStringLiteral("(19) 3232-1010")},
                 {QStringLiteral("CLI_TIPO"), 1}};
    c.vendedor = {{QStringLiteral("NOME"), QStringLiteral("PEDRO")}, {QStringLiteral("EMAIL"), sellerEmail}};
    c.formasPgto = {{QStringLiteral("1"), QStringLiteral("BOLETO")}};
    c.RadioButton1 = !order;
    c.RadioButton2 = order;
    c.Edit1 = QString::number(number);
    c.MaskEdit1 = QStringLiteral("02/03/2026");
    c.Edit2 = QStringLiteral("ANA SOUZA");
    c.Edit16 = QStringLiteral("20");
    c.DBLookupComboBox1 = QStringLiteral("PEDRO");
    c.Memo1 = QStringLiteral("Entrada de R$ 1.000,00 e 12 parcelas de R$ 500,00 no boleto.");
    c.RealEdit10 = c.RealEdit11 = 72000;
    c.RealEdit15 = 1000;
    return c;
}

}  // namespace benchsetup
