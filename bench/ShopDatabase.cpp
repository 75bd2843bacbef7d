/*
 * Builds the database of a busy shop: firm, users, registers, two years of documents and one large
 * order. Most rows are written by set inserts, a thousand per statement, whose $N becomes a list
 * of numbers from which each row's values are derived; the users and the large order are bound row
 * by row. The steps share numbering rather than data: the large order's items and receivables take
 * codes just past those of the mass documents, and generators are then moved past the written
 * codes. Everything goes into one transaction on a file with a provisional name, renamed only once
 * committed.
 */
#include "ShopDatabase.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"
#include "shell/Passwords.h"
#include "shell/Rights.h"

#include <QDate>
#include <QFile>
#include <stdexcept>

namespace benchshop {

namespace {

// A thousand numbers n from :a on, the source of every set insert below.
const char* const kThousand =
    "(select first 1000 cast(:a as integer) + row_number() over () - 1 as n "
    "from RDB$TYPES x cross join RDB$TYPES y)";

// Read as UTF-8 because some texts carry accents. Each $N brings its own :a, the parameter
// inThousands binds.
QString sql(const char* text)
{
    return QString::fromUtf8(text).replace(QStringLiteral("$N"), QString::fromLatin1(kThousand));
}

// Runs a thousand-row insert for n = 1..total.
void inThousands(kit::db::Transaction& tr, const char* text, int total)
{
    // One query serves all the batches; only :a changes. Batches are always whole, so a total of
    // 1500 writes up to n = 2000 unless the text limits n itself.
    kit::db::Query q(tr, sql(text));
    for (int from = 1; from <= total; from += 1000) {
        q.bind(QStringLiteral("a"), from);
        q.exec();
    }
}

void firmAndUsers(kit::db::Transaction& tr)
{
    // An update changes only rows that exist, so this relies on createDatabase having made the
    // firm's row.
    kit::db::execute(tr, QStringLiteral("update EMPRESA set NOME1 = 'MARMORARIA PEDRA BELA', CIDADE = 'CAMPINAS', "
                                        "ESTADO = 'SP', ENDERECO = 'RUA DAS PEDRAS', NLOCAL = '120'"));
    // hashed by the program's own routine, as the user register stores them
    kit::db::Query user(tr, QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA_HASH, LIBERA, MASTER) "
                                           "values (:c, :n, :h, :l, :m)"));
    // The last user is the manager, GERENTE, with every LIBERA mark at S; the others are clerks
    // with every mark at N. User 1 gets the code 00001 and the name BALCONISTA 1.
    for (int n = 1; n <= kUsers; ++n) {
        const bool manager = n == kUsers;
        const QString password =
            manager ? QString::fromLatin1(kShopPassword) : QStringLiteral("BALC%1").arg(n, 2, 10, QLatin1Char('0'));
        user.bind(QStringLiteral("c"), QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')))
            .bind(QStringLiteral("n"), manager ? QStringLiteral("GERENTE") : QStringLiteral("BALCONISTA %1").arg(n))
            .bind(QStringLiteral("h"), shell::hashPassword(shell::normalisePassword(password)))
            .bind(QStringLiteral("l"), QString(198, QLatin1Char(manager ? 'S' : 'N')))
            .bind(QStringLiteral("m"), manager ? QStringLiteral("S") : QStringLiteral("N"))
            .exec();
    }
}

void registers(kit::db::Transaction& tr)
{
    // Each column follows from n: client 12 is CLIENTE 000012 OLIVEIRA, as 12 mod 10 is 2, and a
    // remainder of 9 falls to the default, ARAUJO. CPFs repeat every thousand clients and
    // telephones every ten thousand, so neither identifies one client.
    inThousands(tr,
                "insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_VENDEDOR, CLI_NOME, CLI_CPF, "
                "CLI_RG, CLI_DATA_NASC, CLI_ENDERECO, CLI_NUM, CLI_BAIRRO, CLI_CIDADE, CLI_UF, CLI_CEP, "
                "CLI_TELEFONE, CLI_CELULAR, CLI_CONTATO, CLI_EMAIL, CLI_REFERENCIA, CLI_HIST) "
                "select n, 1, dateadd(-mod(n, 3000) day to date '2026-06-30'), 'VENDEDOR ' || mod(n, 20), "
                "'CLIENTE ' || lpad(n, 6, '0') || ' ' || decode(mod(n, 10), 0, 'SILVA', 1, 'SOUZA', 2, 'OLIVEIRA', "
                "3, 'PEREIRA', 4, 'COSTA', 5, 'RODRIGUES', 6, 'ALMEIDA', 7, 'NASCIMENTO', 8, 'LIMA', 'ARAUJO'), "
                "lpad(mod(n, 1000), 3, '0') || '.444.777-35', 'MG-' || n, "
                "dateadd(-mod(n, 20000) day to date '2000-01-01'), 'RUA DAS PEDREIRAS ' || mod(n, 900), "
                "mod(n, 3000), 'JARDIM DAS ROCHAS', 'CAMPINAS', 'SP', '13000-000', "
                "'(19) 3521-' || lpad(mod(n, 10000), 4, '0'), '(19) 99999-' || lpad(mod(n, 10000), 4, '0'), "
                "'MARIA', 'cliente' || n || '@exemplo.com.br', 'PERTO DA IGREJA MATRIZ', "
                "'Visita para medição da bancada da cozinha; orçamento aprovado.' "
                "from $N",
                kClients);
    // The next number drawn from the generator is then kClients + 1, clear of the clients written
    // above.
    kit::db::execute(tr, QStringLiteral("set generator GEN_CLIENTES_ID to %1").arg(kClients));
    // Codes run from 1 to 5000, the range bigOrder picks its products from; lowering this count
    // means lowering the 5000 there.
    inThousands(tr,
                "insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA, C_FABRICANTE) "
                "select n, decode(mod(n, 5), 0, '1', 1, '2', 2, '3', 3, '1', '4'), "
                "decode(mod(n, 2), 0, 'GRANITO ', 'MARMORE ') || n, 'M2', 400 + mod(n, 500), "
                "decode(mod(n, 3), 0, null, '0001') from $N",
                5000);
    // The total of 1000 means a single batch; the where clause keeps 500 of it. The two inserts
    // below are cut short in the same way.
    inThousands(tr,
                "insert into FORNECEDORES (CODIGO, DTCAD, RAZAO, FANTAZIA, CIDADE, UF, TELEFONE) "
                "select n, date '2020-01-01', 'FORNECEDOR DE PEDRAS ' || n, 'PEDRAS ' || n, 'CACHOEIRO', 'ES', "
                "'(28) 3521-0000' from $N where n <= 500",
                1000);
    inThousands(tr,
                "insert into FUNCIONARIOS (CODIGO, DTADM, NOME, FUNCAO, SETOR) "
                "select n, date '2020-01-01', 'FUNCIONARIO ' || n, 'MARMORISTA', mod(n, 6) + 1 "
                "from $N where n <= 100",
                1000);
    inThousands(tr,
                "insert into ARQUITETO (CODIGO, DESCRICAO, CIDADE, UF) "
                "select n, 'ARQUITETO ' || n, 'CAMPINAS', 'SP' from $N where n <= 200",
                1000);
    kit::db::execute(tr, QStringLiteral("insert into TABDESH (CODIGO, DESCRI) values (1, 'BOLETO')"));
}

// Budgets mostly, some orders and cancelled ones, over two years up to
// today, two items each; a receivable and a payable per order.
void documents(kit::db::Transaction& tr)
{
    // The last digit of n sets the kind: 0 to 6 a budget, 7 and 8 an order, 9 a cancelled one.
    // Dates count back from the day the database is made: n = 100000 falls on that day, n = 50000
    // lies 365 days before. The 100000 is written out here and in the receivables, apart from
    // kDocuments.
    inThousands(tr,
                "insert into MOVIMENTO (CODIGO, TIPO, CODCLI, NOMCLI, DATA, VENDEDOR, VALOR, DESCONTO, MAODEOBRA, "
                "ARQUITETO, OBRA, CONTRATO, COLOCADOR, USUARIO) "
                "select n, case when mod(n, 10) < 7 then '1' when mod(n, 10) < 9 then '2' else '3' end, "
                "mod(n, 50000) + 1, 'CLIENTE ' || lpad(mod(n, 50000) + 1, 6, '0'), "
                "dateadd(-cast((100000 - n) * 730 / 100000 as integer) day to current_date), "
                "'VENDEDOR ' || mod(n, 20), 1000, 0, 0, 'ARQUITETO ' || mod(n, 40), 'OBRA ' || n, n, "
                "'INDICAÇÃO', 'GERENTE' from $N",
                kDocuments);
    // The cross join doubles every number, so document 7 gets items 14 and 15 and no two items
    // share a code. Two items of 500 make up the document's VALOR of 1000.
    inThousands(tr,
                "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, AMBIENTE, DESCRICAO, QTDE, QTDE_M2, UM, UN, "
                "COMPRIMENTO, LARGURA, PRECO_UNIT, TOTAL_VISTA, TIPO_ITEM, COD_PRODUTO) "
                "select 2 * n + k, n, '1', 'COZINHA', 'GRANITO PRETO SAO GABRIEL', 1, 1, 'M2', 'M2', 1, 1, 500, "
                "500, '1', '10' from $N cross join "
                "(select 0 as k from RDB$DATABASE union all select 1 from RDB$DATABASE)",
                kDocuments);
    // The where clause keeps the orders alone, by the same last digits 7 and 8 as above, and
    // repeats their date, with the due date 30 days later. Those divisible by 3 stay open: order
    // 27 has nothing paid, order 28 has its 1000 paid.
    inThousands(tr,
                "insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, "
                "HIST_PGTO, FPGTO, SEQU) "
                "select n, n, mod(n, 50000) + 1, 'CLIENTE ' || lpad(mod(n, 50000) + 1, 6, '0'), "
                "dateadd(-cast((100000 - n) * 730 / 100000 as integer) day to current_date), "
                "dateadd(30 - cast((100000 - n) * 730 / 100000 as integer) day to current_date), 1000, "
                "case when mod(n, 3) = 0 then 0 else 1000 end, case when mod(n, 3) = 0 then '0' else '1' end, "
                "'1', 1 from $N where mod(n, 10) between 7 and 8",
                kDocuments);
    // Due dates run from 30 days ahead to 699 days back, and every third payable has PC '0'.
    inThousands(tr,
                "insert into CONTASP (CODIGO, DEBIT, CREDI, PRED, PC) "
                "select n, 100, 0, dateadd(30 - mod(n, 730) day to current_date), "
                "case when mod(n, 3) = 0 then '0' else '1' end from $N",
                benchrun::sized(20000, 1000));
}

// The order the sales form opens: 100 items in five rooms, 13 instalments.
void bigOrder(kit::db::Transaction& tr)
{
    const char* rooms[] = {"COZINHA", "BANHO SOCIAL", "LAVANDERIA", "SALA", "VARANDA GOURMET"};
    // The three parts of this order agree on 72000: 100 items of 720, and 12000 down plus 12
    // instalments of 5000. Change one and the others must follow. The client's name is the one
    // registers gives client 1.
    kit::db::execute(tr,
                     QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, CODCLI, NOMCLI, DATA, VENDEDOR, VALOR, "
                                    "DESCONTO, MAODEOBRA, OBRA, CONTRATO, USUARIO) values (:c, '2', '1', "
                                    "'CLIENTE 000001 SOUZA', current_date, 'VENDEDOR 1', 72000, 0, 0, "
                                    "'OBRA GRANDE', :c, 'GERENTE')"),
                     {{QStringLiteral("c"), kBigOrder}});
    kit::db::Query item(tr, QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, AMBIENTE, DESCRICAO, "
                                           "DESCRICAO1, COD_PRODUTO, TIPO_ITEM, QTDE, COMPRIMENTO, LARGURA, "
                                           "QTDE_M2, UM, UN, PRECO_UNIT, TOTAL_VISTA) values (:i, :n, '2', :a, "
                                           ":d, 'POLIDO', :p, '1', 2, 1.2, 0.6, 1.44, 'M2', 'M2', 500, 720)"));
    for (int i = 0; i < kBigOrderItems; ++i) {
        // Steps of 37 through the 5000 products spread the items over the register without
        // repeating one: item 0 takes product 1, item 1 product 38, item 99 product 3664.
        const int product = 1 + (i * 37) % 5000;
        // The mass items end at 2 * kDocuments + 1, so codes from 2 * kDocuments + 10 on are free.
        // The room is i / 20, twenty items each, so five rooms hold at most 100 items.
        item.bind(QStringLiteral("i"), 2 * kDocuments + 10 + i)
            .bind(QStringLiteral("n"), kBigOrder)
            .bind(QStringLiteral("a"), QString::fromLatin1(rooms[i / 20]))
            .bind(QStringLiteral("d"), QStringLiteral("GRANITO PRETO SAO GABRIEL %1").arg(product))
            .bind(QStringLiteral("p"), QString::number(product))
            .exec();
    }
    kit::db::Query r(tr, QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, "
                                        "VALOR_PA, VALOR_PG, HIST_PGTO, FPGTO, SEQU) values (:c, :v, 1, "
                                        "'CLIENTE 000001 SOUZA', current_date, :d, :x, 0, '0', '1', :s)"));
    // Number 0 is the down payment, due today; the rest fall due monthly, and addMonths falls back
    // to a month's last day when the date does not exist. Their codes follow kDocuments, the
    // highest a mass receivable can have.
    for (int s = 0; s <= 12; ++s)
        r.bind(QStringLiteral("c"), kDocuments + 1 + s)
            .bind(QStringLiteral("v"), kBigOrder)
            .bind(QStringLiteral("d"), QDate::currentDate().addMonths(s))
            .bind(QStringLiteral("x"), s == 0 ? 12000.0 : 5000.0)
            .bind(QStringLiteral("s"), s)
            .exec();
    // Each generator ends at or above the highest code written, so new documents, items and
    // receivables do not collide with these. For MOVIMENTO this needs kBigOrder to be above
    // kDocuments.
    kit::db::execute(tr, QStringLiteral("set generator GEN_MOVIMENTO_ID to %1").arg(kBigOrder));
    kit::db::execute(tr, QStringLiteral("set generator GEN_MOVIMENTO1_ID to %1").arg(2 * kDocuments + 200));
    kit::db::execute(tr, QStringLiteral("set generator GEN_CONTASR_ID to %1").arg(kDocuments + 20));
}

}  // namespace

// The target must not exist yet: QFile::rename does not overwrite, and its failure is thrown as an
// error. If a step throws earlier, nothing appears at `path`, only the provisional file.
void makeShopDatabase(const QString& path)
{
    const QString partial = path + QStringLiteral(".parcial");
    // Clears what a stopped run may have left; that there is usually nothing to remove does not
    // matter, so the result is ignored.
    QFile::remove(partial);
    schema::createDatabase(partial, QString(), false);
    {
        // The block ends the transaction and then the connection before the file is renamed.
        kit::db::Database db;
        db.open(partial, QString());
        kit::db::Transaction tr(db);
        firmAndUsers(tr);
        registers(tr);
        documents(tr);
        bigOrder(tr);
        tr.commit();
    }
    if (!QFile::rename(partial, path))
        throw std::runtime_error("could not rename " + partial.toStdString());
}

}  // namespace benchshop
