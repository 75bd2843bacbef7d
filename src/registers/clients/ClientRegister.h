// The client register's work on top of the register pattern, without its
// window: what Incluir, Alterar, Excluir, Grava, Cancela and Pesquisa add for
// clients, the boxes of the form that are not bound to the row (registration
// date, seller, "Usar Tabela Especial", history notes), the exits of the type
// and CPF/CNPJ boxes, the CEP look-ups, the copy of the address and the
// municipality choice. TF_Clientes drives one; tests drive one directly.
//
//   RegisterCore core(ctx, ClientRegister::spec());
//   ClientRegister clients(core);
//   core.open();
//   clients.incluir();                    // right 5, today's date, no seller
//   core.query().setValue("CLI_NOME", "MARIA");
//   clients.gravar();                     // checks, "Confirma a gravação?", history row
#pragma once

#include "registers/clients/ClientRules.h"
#include "registers/pattern/RegisterPattern.h"

#include <QDate>
#include <QVariant>

namespace registers {

class ClientRegister {
public:
    static RegisterSpec spec();

    // Installs the client rules on `core` (which must outlive this object).
    explicit ClientRegister(RegisterCore& core);

    RegisterCore& core() { return core_; }
    kit::db::DataSet& query() { return core_.query(); }

    // ---- the boxes not bound to the row ------------------------------------
    // Declared to the pattern: blank after Incluir (then today's date), the
    // current client's after every move, search, save, delete and cancel.
    QDate dateBox;            // MaskEdit1, registration date
    QString sellerBox;        // Edit1, the seller's name
    bool specialBox = false;  // CheckBox1, "Usar Tabela Especial"
    QString historyMemo;      // Memo2, the client's history notes

    // ---- the tool bar ------------------------------------------------------
    bool incluir();
    bool alterar();
    // Refused first, whatever the rights, when a sales document names the
    // client; then right 17, "Confirma a exclusão?", the history row and the
    // delete in one transaction.
    bool excluir();
    // The save checks in order, then the pattern's save; the unbound boxes
    // go into the row and the history row is written with it.
    bool gravar();
    bool cancelar();
    // Before the search dialog opens: right 23 (false: refused, shown).
    bool mayPesquisar();
    // The search closed on `key`: the list positioned, the boxes loaded.
    void pesquisado(const QVariant& key);
    // The boxes show the current row (blank with none); the pattern calls it
    // whenever a row is made current.
    void loadBoxes();

    // ---- exits of boxes ------------------------------------------------------
    // The type box: "Codificação Errada..." for anything but 1 and 2.
    bool leaveTypeBox();
    // The CPF/CNPJ box of a new client: the duplicate warning (the number
    // compared in its masked form, so raw digits are warned too), then the
    // normalisation and the check digits. False: the focus goes back.
    bool leaveTaxBox();
    // Ticking "Usar Tabela Especial" needs right 154 or a master user;
    // returns the box's state afterwards.
    bool setSpecial(bool on);

    // ---- address -------------------------------------------------------------
    // The CEP look-up of the client's or the billing address (through the
    // data module's routine). False when nothing was written.
    bool lookUpCep(clients::AddressOf which);
    void copyAddress() { clients::copyAddressToBilling(query()); }
    // The municipality picker chose a TAB_MUNICIPIOS row.
    void chooseMunicipality(const QString& name, const QString& uf, const QString& id);

    std::optional<clients::TypeLook> look() const;
    qint64 currentNumber() const;

private:
    bool checkAndFill();
    void writeHistory(kit::db::Transaction& tr, const QString& text);

    RegisterCore& core_;
};

}  // namespace registers
