// "Acompanhamento de Ordem de Serviços": the follow-up notes of the O.S. under
// the search's cursor. The history shows read-only; what is typed in "Digitar:"
// is appended with a stamp by "Gravar". TF_OS_COMI is the same window on the
// notes shared by every O.S. of the sales order.
#pragma once

#include "operations/osside/FollowUpNotes.h"
#include "operations/osside/OsSearchView.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TF_OS_COM;
}

namespace operations::osside {

class TF_OS_COM : public QDialog {
    Q_OBJECT
public:
    TF_OS_COM(const OsSearchView& view, QWidget* parent = nullptr);
    ~TF_OS_COM() override;

    // "Gravar".
    void BitBtn5Click();

    // The moment a stamp carries (tests set another).
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    std::unique_ptr<Ui::TF_OS_COM> ui;

protected:
    TF_OS_COM(const OsSearchView& view, NotesScope scope, QWidget* parent);
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();

    OsSearchView view_;
    FollowUpNotes notes_;
    bool shown_ = false;
};

}  // namespace operations::osside
