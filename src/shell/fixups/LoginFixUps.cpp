/*
 * Applies the pending one-time data fix-ups, all through the caller's transaction. The PARAM query
 * stays open for the whole run: once() reads a marker from its current row, runs the fix-up and
 * writes the marker back through the same data set. Fix-ups that copy order data into items first
 * read the MOVENTREGA headers into memory, then run one MOVENTREGA1 update per header. Nothing is
 * committed here, and a failing statement leaves run() as an exception.
 */
#include "shell/fixups/LoginFixUps.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Prompts.h"

#include <QVector>

namespace shell {

namespace {

// The information boxes of the fix-ups close by themselves after half a second.
constexpr int kBoxMsec = 500;

// One MOVENTREGA order read ahead of the updates. Its codigo is matched against N_VENDAS of the
// items.
struct Header {
    QVariant codigo;
    QVariant value;  // the header column the fix-up copies
};

// Lives for a single run. It keeps references to the transaction and the display, so both must
// outlive it.
class FixUps {
public:
    FixUps(kit::db::Transaction& tr, const FixUpDisplay& d) : tr_(tr), d_(d), Qy_Paramt(tr)
    {
        // The cursor is never moved, so the row with the lowest CODIGO is the one that carries the
        // markers; further rows are not looked at.
        Qy_Paramt.setSql(QStringLiteral("select * from PARAM order by CODIGO"));
        Qy_Paramt.setUpdateTable(QStringLiteral("PARAM"), {QStringLiteral("CODIGO")});
        Qy_Paramt.open();
    }
    ~FixUps() { Qy_Paramt.close(); }

    QStringList run()
    {
        // Without a PARAM row there is no place to read or write a marker, so no fix-up runs at
        // all.
        if (Qy_Paramt.isEmpty())
            return {};
        // An exception in one fix-up also skips those after it. Markers already written belong to
        // the same transaction, so they last only if the caller commits.
        once("V_01", [this] { v01ServiceOrderItems(); });
        once("V_02", [this] { v02SpecialTableOrders(); });
        once("V_03", [this] { v03ReceiptSellers(); });
        once("V_04", [this] { v04DeliveryOrderItems(); });
        once("V_06", [this] { v06ReceiptTexts(); });
        once("V_07", [this] { v07ProductionBases(); });
        once("V_08", [this] { v08DeliveryItemDates(); });
        once("V_09", [this] { v09ServiceItemKinds(); });
        return done_;
    }

private:
    template <class Fn>
    void once(const char* marker, Fn&& fixUp)
    {
        // The marker's text serves both as the PARAM column name and as the entry in the returned
        // list.
        const QString name = QString::fromLatin1(marker);
        // Whatever non-blank text is there counts as done, not just "E"; a column holding only
        // spaces still counts as empty.
        if (!Qy_Paramt.field(name).asString().trimmed().isEmpty())
            return;
        // The marker must come after the work: if the fix-up throws, setMarker() is not reached
        // and the column stays empty.
        fixUp();
        setMarker(name);
        done_.append(name);
    }

    void setMarker(const QString& name)
    {
        Qy_Paramt.edit();
        Qy_Paramt.setValue(name, QStringLiteral("E"));
        Qy_Paramt.post();
    }

    void panel(const QString& text) const
    {
        // The display argument defaults to {}, which leaves its functions empty, and calling an
        // empty std::function throws. The same test guards setRange and step.
        if (d_.showPanel)
            d_.showPanel(text);
    }
    void box(const QString& text) const { kit::ui::prompts().timedInformation(text, kBoxMsec); }
    void range(int n) const
    {
        if (d_.setRange)
            d_.setRange(n);
    }
    void step() const
    {
        if (d_.step)
            d_.step();
    }

    // The service or delivery orders of one kind, in code order, with the
    // header column a fix-up copies into their items.
    QVector<Header> headers(const QString& tipo, const QString& column, bool onlyConcluded = false)
    {
        // A column name cannot be a bound parameter, so it is put into the text; callers pass
        // literals only. With "DT_CONCLUSAO" and onlyConcluded the result is "select CODIGO,
        // DT_CONCLUSAO from MOVENTREGA where TIPO = :tipo and not DT_CONCLUSAO is null order by
        // CODIGO".
        QString sql = QStringLiteral("select CODIGO, %1 from MOVENTREGA where TIPO = :tipo").arg(column);
        if (onlyConcluded)
            sql += QStringLiteral(" and not DT_CONCLUSAO is null");
        sql += QStringLiteral(" order by CODIGO");
        kit::db::Query q(tr_, sql);
        q.bind(QStringLiteral("tipo"), tipo);
        QVector<Header> out;
        // The rows are copied out in full, so the query is gone before the updates start and the
        // caller knows the count for the progress range.
        for (q.open(); !q.eof(); q.next())
            out.append({q.value(QStringLiteral("CODIGO")), q.value(column)});
        return out;
    }

    // Runs `update` once per header with :codigo and :valor (the header's
    // column) bound.
    void forEachHeader(const QVector<Header>& hs, const QString& update)
    {
        // Three headers give a range of 3 and three steps. An empty list gives a range of 0 and no
        // update.
        range(hs.size());
        kit::db::Query u(tr_, update);
        for (const Header& h : hs) {
            u.bind(QStringLiteral("codigo"), h.codigo);
            u.bind(QStringLiteral("valor"), h.value);
            u.exec();
            step();
        }
    }

    // Takes only orders that have a conclusion date, since every item it touches is also marked
    // 'C'. On a second run those items no longer have an empty PARCIAL and are passed over.
    void v01ServiceOrderItems()
    {
        const QString text =
            QStringLiteral("Atualizando a estrutura do Banco de Dados, para controle de Produção, Aguarde...");
        panel(text);
        box(text);
        // Items already marked keep their state.
        forEachHeader(headers(QStringLiteral("1"), QStringLiteral("DT_CONCLUSAO"), true),
                      QStringLiteral("update MOVENTREGA1 set DT_CONCLUSAO = :valor, PARCIAL = 'C' "
                                     "where N_VENDAS = :codigo and (PARCIAL is null or PARCIAL = '')"));
    }

    void v02SpecialTableOrders()
    {
        const QString text =
            QStringLiteral("Criando relação entre movimento e clientes com tabela especial, Aguarde...");
        panel(text);
        box(text);
        // The inner block ends the reading query before the updates begin; the list's size then
        // sets the progress range.
        QVector<QVariant> clients;
        {
            kit::db::Query q(tr_, QStringLiteral("select CLI_NUMERO from CLIENTES where T_ESP = 'X'"));
            for (q.open(); !q.eof(); q.next())
                clients.append(q.value(QStringLiteral("CLI_NUMERO")));
        }
        range(clients.size());
        // The orders name their client by the number written as text.
        kit::db::Query u(tr_, QStringLiteral("update MOVIMENTO set C_ESP = 'X' where CODCLI = :cliente"));
        for (const QVariant& c : clients) {
            u.bind(QStringLiteral("cliente"), c.toString());
            u.exec();
            step();
        }
    }

    // Links the LANCRE rows to their orders. LANCRE is searched by the order number inside the
    // text of HIST, then given that number and the seller's name, plus the seller's code when the
    // name is found in FUNCIONARIOS.
    void v03ReceiptSellers()
    {
        panel(QStringLiteral("Criando Relação Entre recebimentos e Vendedores"));
        box(QStringLiteral("Criando relação de recebimentos com Vendedores, Aguarde..."));
        struct Order {
            QVariant codigo;
            QString vendedor;
        };
        QVector<Order> orders;
        {
            kit::db::Query q(tr_,
                             QStringLiteral("select CODIGO, VENDEDOR from MOVIMENTO where TIPO = '2' order by CODIGO"));
            for (q.open(); !q.eof(); q.next())
                orders.append({q.value(QStringLiteral("CODIGO")), q.field(QStringLiteral("VENDEDOR")).asString()});
        }
        range(orders.size());
        // Takes a single row even when several share the name.
        kit::db::Query seller(tr_, QStringLiteral("select first 1 CODIGO from FUNCIONARIOS where NOME = :nome"));
        kit::db::Query withSeller(tr_, QStringLiteral("update LANCRE set PEDIDO = :pedido, VENDEDOR = :vendedor, "
                                                      "CODVEN = :codven where HIST like :hist"));
        // Used when the name has no match: CODVEN is left out of the statement, so it keeps its
        // value instead of being set to null.
        kit::db::Query withoutSeller(tr_, QStringLiteral("update LANCRE set PEDIDO = :pedido, VENDEDOR = :vendedor "
                                                         "where HIST like :hist"));
        for (const Order& o : orders) {
            seller.bind(QStringLiteral("nome"), o.vendedor);
            seller.open();
            // An invalid QVariant stands for "no such seller" and picks the statement below.
            const QVariant codven = seller.eof() ? QVariant() : seller.value(QStringLiteral("CODIGO"));
            seller.close();
            // Only the journal rows of this order: "PEDIDO Nº <code>-".
            kit::db::Query& u = codven.isValid() ? withSeller : withoutSeller;
            u.bind(QStringLiteral("pedido"), o.codigo);
            u.bind(QStringLiteral("vendedor"), o.vendedor);
            // Order 12 searches for "%PEDIDO Nº 12-%". The dash keeps "PEDIDO Nº 123-" out, and
            // the "Nº " before the number keeps "PEDIDO Nº 512-" out.
            u.bind(QStringLiteral("hist"), QStringLiteral("%PEDIDO Nº %1-%").arg(o.codigo.toString()));
            if (codven.isValid())
                u.bind(QStringLiteral("codven"), codven);
            u.exec();
            step();
        }
    }

    // Gives each item of a delivery order the kind '2' and the order's DT_ENTREGA. There is no
    // test of the item's own state, so values already there are overwritten.
    void v04DeliveryOrderItems()
    {
        panel(QStringLiteral("Ajustando tabela de intens entregues, Aguarde..."));
        // An order without a delivery date clears its items' date.
        forEachHeader(headers(QStringLiteral("2"), QStringLiteral("DT_ENTREGA")),
                      QStringLiteral("update MOVENTREGA1 set TIPO = '2', DTENTREGA = :valor where N_VENDAS = :codigo"));
    }

    // A single statement over all of RECIBO, so there are no steps to show.
    void v06ReceiptTexts() { kit::db::execute(tr_, QStringLiteral("update RECIBO set HISTORICO1 = HISTORICO")); }

    // The bases are zeroed in the login's transaction, with their marker: a
    // login that fails undoes both, so the bases are never left zeroed with
    // the marker empty, to be zeroed again over values the shop set since.
    void v07ProductionBases()
    {
        panel(QStringLiteral("Criando Base de Calculo para Fabricação de Peças..."));
        // Neither update has a where clause: every row loses its value, and only the V_07 marker
        // prevents a repeat.
        kit::db::execute(tr_, QStringLiteral("update PRODUTOS set BCFP = 0"));
        kit::db::execute(tr_, QStringLiteral("update SERVICO set IFP = 0"));
    }

    // Copies the order's DATA over that of its items, whatever they held before.
    void v08DeliveryItemDates()
    {
        const QString text = QStringLiteral("Corrigindo data da ordem de entrega...");
        panel(text);
        box(text);
        forEachHeader(headers(QStringLiteral("2"), QStringLiteral("DATA")),
                      QStringLiteral("update MOVENTREGA1 set DATA = :valor where N_VENDAS = :codigo"));
    }

    // headers() selects on TIPO = '1', so the value copied into the items is that same kind.
    void v09ServiceItemKinds()
    {
        const QString text = QStringLiteral("Corrigindo data da ordem de entrega...");
        panel(text);
        box(text);
        forEachHeader(headers(QStringLiteral("1"), QStringLiteral("TIPO")),
                      QStringLiteral("update MOVENTREGA1 set TIPO = :valor where N_VENDAS = :codigo"));
    }

    kit::db::Transaction& tr_;
    // Refers to the caller's object; it is not a copy.
    const FixUpDisplay& d_;
    kit::db::DataSet Qy_Paramt;
    QStringList done_;
};

}  // namespace

// The temporary closes PARAM when it is destroyed, also when run() throws. The commit is left to
// the caller.
QStringList runLoginFixUps(kit::db::Database&, kit::db::Transaction& tr, const FixUpDisplay& display)
{
    return FixUps(tr, display).run();
}

}  // namespace shell
