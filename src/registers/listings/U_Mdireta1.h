// TF_Mdireta1 ("Mala Direta"): the user's mailing list built from clients,
// architects, suppliers or contacts (a double click adds, a double click on
// the list removes, "Processar" adds a month's birthdays), printed as address
// labels or as the birthday report. The list is MailingList.
#pragma once

#include "registers/listings/MailingList.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class TF_Mdireta1;
}

namespace registers {

class TF_Mdireta1 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Mdireta1(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Mdireta1() override;

    std::unique_ptr<Ui::TF_Mdireta1> ui;
    MailingList& mailing() { return *list_; }
    kit::db::DataSet& source(MailKind kind) { return *sources_[int(kind)]; }

    void choose(MailKind kind);
    void addCurrent();     // double click on the source grid
    void removeCurrent();  // double click on the list
    void processar();
    void imprimir();

private:
    void showCount(int n);

    Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> sources_[4];
    std::unique_ptr<MailingList> list_;
    std::optional<MailKind> kind_;
};

}  // namespace registers
