// The choosers of the register listings (Relatórios > Cadastros Pessoais):
// the order of the list, for clients also a seller filter, for clients and
// architects also "Salvar em Excel". One window serves the five, each under
// its own form name (TF_Relcli, TF_Relfor, TF_Relarquiteto, TF_Relcont,
// TF_Relfun).
#pragma once

#include "registers/listings/RegisterListings.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class ListingChooser;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace registers {

class ListingChooser : public QDialog {
    Q_OBJECT
public:
    ListingChooser(Listing listing, QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~ListingChooser() override;

    std::unique_ptr<Ui::ListingChooser> ui;
    Listing listing() const { return listing_; }
    kit::db::DataSet& query() { return *query_; }

    // "Imprimir": the list in the modal preview. False when refused.
    bool imprimir();
    // "Salvar em Excel": the export dialog over the list. False when there
    // was nothing to export.
    bool salvarEmExcel();

protected:
    void done(int result) override;

private:
    // Rebuilds and opens the query; `checkSeller` refuses a ticked filter
    // without a name.
    bool rebuild(bool checkSeller);

    Listing listing_;
    Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> query_;
    std::unique_ptr<kit::db::DataSet> sellers_;
};

// The five, as the menu opens them.
class TF_Relcli : public ListingChooser {
    Q_OBJECT
public:
    explicit TF_Relcli(QWidget* parent = nullptr) : ListingChooser(Listing::Clientes, parent) {}
};
class TF_Relfor : public ListingChooser {
    Q_OBJECT
public:
    explicit TF_Relfor(QWidget* parent = nullptr) : ListingChooser(Listing::Fornecedores, parent) {}
};
class TF_Relarquiteto : public ListingChooser {
    Q_OBJECT
public:
    explicit TF_Relarquiteto(QWidget* parent = nullptr) : ListingChooser(Listing::Arquitetos, parent) {}
};
class TF_Relcont : public ListingChooser {
    Q_OBJECT
public:
    explicit TF_Relcont(QWidget* parent = nullptr) : ListingChooser(Listing::Contatos, parent) {}
};
class TF_Relfun : public ListingChooser {
    Q_OBJECT
public:
    explicit TF_Relfun(QWidget* parent = nullptr) : ListingChooser(Listing::Funcionarios, parent) {}
};

}  // namespace registers
