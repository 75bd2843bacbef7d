/*
 * Gathers the header data of the document a note or a financial situation is about, either from
 * the row selected in the consultation or from the sales form. Both paths end by reading the
 * client's phones from CLIENTES, which needs clientCode to be filled in first. When the source is
 * absent, the result comes back with pedido 0 and empty texts.
 */
#include "sales/consult/NoteDocument.h"

#include "form/ui_U_Vendas.h"

#include "sales/consult/ConsultContext.h"
#include "sales/form/U_Vendas.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace sales::consult {

namespace {

void readClientPhones(NoteDocument& d)
{
    // A client code that is empty or not a number, like one without a CLIENTES row, leaves the
    // three phones empty and is no error.
    bool numeric = false;
    const int client = d.clientCode.trimmed().toInt(&numeric);
    if (!numeric)
        return;
    kit::db::Transaction tr(registers::currentContext().database());
    kit::db::Query q(tr,
                     QStringLiteral("select CLI_TELEFONE, CLI_CELULAR, CLI_FAX from CLIENTES where CLI_NUMERO = :c"));
    q.bind(QStringLiteral("c"), client);
    q.open();
    if (q.eof())
        return;
    d.phone = q.field(0).asString();
    d.cell = q.field(1).asString();
    d.fax = q.field(2).asString();
}

}  // namespace

NoteDocument noteDocument(OpenedFrom from)
{
    NoteDocument d;
    if (from == OpenedFrom::Consultation) {
        const std::optional<Consultation> c = currentConsultation();
        if (!c || !c->row)
            return d;
        const ConsultRow& r = *c->row;
        d.pedido = r.codigo;
        d.order = r.tipo != QLatin1String("1");
        d.date = r.data.toString(QStringLiteral("dd/MM/yyyy"));
        d.seller = r.vendedor;
        d.client = r.nomcli;
        d.clientCode = r.codcli;
        d.architect = r.arquiteto;
        readClientPhones(d);
        return d;
    }
    if (!F_Vendas)
        return d;
    TF_Vendas& f = *F_Vendas;
    // The number and seller come from the loaded record and are read only if there is one; the
    // fields taken from the widgets below are whatever the form shows at that moment.
    const bool loaded = f.QY_MOVIMENTO.isActive() && !f.QY_MOVIMENTO.isEmpty();
    d.pedido = loaded ? f.QY_MOVIMENTO.field(QStringLiteral("CODIGO")).asInt() : 0;
    // A record that is loaded does not suffice: either mode flag at "1" makes the document count
    // as not stored.
    d.saved = loaded && d.pedido != 0 && U_Vendas.VendaModo != QLatin1String("1") &&
              U_Vendas.OrcamentoDerivado != QLatin1String("1");
    d.seller = loaded ? f.QY_MOVIMENTO.field(QStringLiteral("VENDEDOR")).asString() : QString();
    d.order = f.ui->RadioButton2->isChecked();
    d.date = f.ui->MaskEdit1->text();
    d.client = f.ui->Edit2->text();
    d.clientCode = f.ui->Edit5->text();
    d.architect = f.ui->DBLookupComboBox2->currentText();
    readClientPhones(d);
    return d;
}

}  // namespace sales::consult
