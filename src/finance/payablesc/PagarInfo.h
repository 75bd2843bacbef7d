// What the settlement and the reversal show of the payable (read only) and
// the list of accounts both offer.
#pragma once

#include "finance/payables/Title.h"
#include "kit/text/Format.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariantMap>

namespace kit::db {
class Database;
}
namespace kit::ui {
class DateEdit;
}

namespace finance::payablesc {

// The payable's row as stored (every column), for the boxes only; its
// payment form by the whole name of the form its code names.
QVariantMap payableRow(kit::db::Database& db, int codigo);
// The payable as it stands now; one another seat deleted meanwhile ends the
// opening with "the record was deleted".
payables::Title currentTitle(kit::db::Database& db, int codigo);
// The accounts ("CONTA - DESCRI", CONTA as the item's data), `conta` chosen.
void fillAccounts(kit::db::Database& db, QComboBox* box, const QString& conta);

// A date box left empty is refused ("Campo <caption>, deve ser preenchido
// obrigatoriamente...") and takes the focus.
bool dateGiven(kit::ui::DateEdit* box, const QLabel* caption);
// A date box that may stay empty ("Emissão"): a text in it that is no date is
// refused in the box's own words ("'31/02/2024' não é uma data válida") and
// takes the focus, as leaving the box would have said.
bool dateOrNone(kit::ui::DateEdit* box);

template <class Ui>
void showPayable(Ui& ui, const QVariantMap& row)
{
    const auto text = [&](const char* f) { return row.value(QLatin1String(f)).toString(); };
    const auto date = [&](const char* f) {
        const QDate d = row.value(QLatin1String(f)).toDate();
        return d.isValid() ? kit::text::formatDate(d) : QString();
    };
    const auto amount = [&](const char* f) {
        return kit::text::formatFloat(QStringLiteral("##########,0.00"),
                                      kit::text::Money::fromVariant(row.value(QLatin1String(f))));
    };
    const std::pair<QLineEdit*, QString> boxes[] = {
        {ui.txtCodigo, text("CODIGO")},         {ui.txtDataLanc, date("DTLAN")},
        {ui.txtEmissao, date("DATAD")},         {ui.txtCompetencia, text("COMPETENCIA")},
        {ui.txtClassificacao, text("PLCONH")},  {ui.txtPedido, text("PEDIDO")},
        {ui.txtPlanoContas, text("HIST")},      {ui.txtFornecedor, text("NOMFOR")},
        {ui.txtFormaPgto, text("FORPGTO")},     {ui.txtDocumento, text("NUMD")},
        {ui.txtParcela, text("PARC")},          {ui.txtVencimento, date("PRED")},
        {ui.txtValorOriginal, amount("DEBIT")}, {ui.txtValorParcialPago, amount("CREDI")},
    };
    for (const auto& [box, value] : boxes) {
        box->setText(value);
        box->setReadOnly(true);
    }
}

// The settlement and the reversal open alike: the payable read now, shown
// in the read-only boxes, and its account chosen in the list of accounts.
template <class Ui>
payables::Title openPayable(Ui& ui, kit::db::Database& db, int codigo)
{
    payables::Title t = currentTitle(db, codigo);
    showPayable(ui, payableRow(db, codigo));
    fillAccounts(db, ui.edtConta, t.conta);
    return t;
}

}  // namespace finance::payablesc
