// The sales form's client searches without widgets. TF_Pescliven gives the
// document its client: it lists the clients of the document's price table
// (every client for a new document, or when the special table is controlled
// by seller) and searches them by name or CPF/CNPJ as the user types.
// TF_Pescliven1 lists every client for the billing data. Both hand back the
// row under the cursor when they close.
#pragma once

#include "registers/clients/U_Pesqcli.h"
#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"

#include <QVariantMap>
#include <memory>

namespace sales::pickers {

// What the client search reads of the sales form.
struct ClientChoiceFacts {
    bool bySeller = false;      // CONTROLE1 43: the special table is controlled by seller
    bool newDocument = false;   // CheckBox33
    bool specialTable = false;  // CheckBox32: the document is on the special table
    QString client;             // Edit5
};

class ClientChoice {
public:
    explicit ClientChoice(const registers::Context& ctx);
    ~ClientChoice();

    // TF_Pescliven's opening list, standing on the document's client.
    void open(const ClientChoiceFacts& facts);
    // TF_Pescliven1's: every client by name.
    void openAll();
    void close();
    kit::db::DataSet& list() { return *list_; }

    // Typing in the name / CPF box, within the document's price table (every
    // client for a new document). "Nenhum registro encontrado!" when nothing
    // matches; returns whether something did.
    bool searchName(const QString& text);
    bool searchCpf(const QString& text);
    // "&Pesquisa", and the billing search: by name among every client.
    bool searchEveryName(const QString& text);

    // The row under the cursor (empty on an empty list).
    QVariantMap chosen() const;

private:
    registers::SpecialTable typedTable() const;
    bool run(const QString& sql, const QString& text, bool reportEmpty);

    registers::Context ctx_;
    ClientChoiceFacts facts_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> list_;
};

// The columns of the client grids: the register's, or with the billing
// address right after the name (the billing search).
QVector<kit::db::GridColumn> clientGridColumns(bool billingFirst);

// The billing address as the "Dados p/ Cobrança" panel shows it:
// street + ", Bairro: " + district + ", Cidade: " + city + "-" + state.
QString billingAddress(const QVariantMap& client);

}  // namespace sales::pickers
