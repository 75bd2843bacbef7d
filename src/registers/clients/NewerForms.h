// What the newer client and supplier forms share.
//
// NewerListForm: the lists TfrmCliente and TfrmFornecedor and the picker
// TfrmPesqFornecedor. A name box whose Enter (kept in the box) and
// "&Pesquisar" run the search, which lists what contains the text as typed
// (the comparison keeps the case); the first showing empties the box, lists
// everything and puts the focus in it.
//
// NewerRecordDialog: the record dialogs TfrmClienteDados and
// TfrmFornecedorDados, over the row of the data module's shared query the
// list stands on, editable ("edit" use, from adding and changing) or shown
// only. Typing never starts an edit by itself; e-mail and site are typed in
// lower case; Enter in the notes moves to "&Salvar"; the tax-number box takes
// the focus at opening when editable; closing without a save cancels the
// edit; the person / firm buttons write the row's type.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "kit/ui/EditHold.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QAbstractButton;
class QLineEdit;
class QRadioButton;

namespace kit::db {
class DataSet;
}

namespace kit::ui {
class DataLink;
}

namespace shell {
class Tdm;
}

namespace registers {

// The data module the newer lists stand on (it must have been created).
shell::Tdm& newerDataModule();

class NewerListForm : public QDialog {
    Q_OBJECT
public:
    // "&Pesquisar", Enter in the name box, the first showing.
    virtual void pesquisar() = 0;

protected:
    using QDialog::QDialog;

    // To call in the constructor, after setupUi.
    void useNameBox(QLineEdit* box, QAbstractButton* searchButton);
    // Lists `list` again with each of `params` bound to "%" + the name box's
    // text + "%". A failure is shown and leaves the list closed.
    void listContaining(kit::db::DataSet& list, const QStringList& params);
    // "Novo": a closed list is opened by a search first, then a row is
    // appended and `start` gives it its first values. False when that failed
    // (shown).
    bool appendRow(kit::db::DataSet& list, const std::function<void(kit::db::DataSet&)>& start);
    // "Alterar": the current row put in editing. False when the list has no
    // row or the edit failed (shown).
    static bool editRow(kit::db::DataSet& list);
    // The form closes: an edit left open is cancelled, the list closed.
    static void closeList(kit::db::DataSet& list);
    // To call at the end of the constructor: while a row of `list` is added
    // or changed (in its record dialog), the grid and the name search stand
    // still, and the edit keeps the row's `keyField`.
    void holdWhileEditing(kit::db::DataSet& list, const QString& keyField, QWidget* grid);

    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* nameBox_ = nullptr;
    QAbstractButton* searchButton_ = nullptr;
    std::unique_ptr<kit::ui::EditHold> hold_;
    bool shown_ = false;
};

class NewerRecordDialog : public QDialog {
    Q_OBJECT
public:
    // "&Salvar": the dialog's checks, then postAndAccept().
    virtual bool salvar() = 0;

protected:
    // `row`: the data module's shared query whose row is shown; `typeField`
    // its person ("1") / firm ("2") column.
    NewerRecordDialog(shell::Tdm& dm, kit::db::DataSet& row, QString typeField, bool editUse, const Context& ctx,
                      QWidget* parent);

    struct Parts {
        QWidget* data = nullptr;          // the boxes: enabled in "edit" use only
        QAbstractButton* save = nullptr;  // "&Salvar": likewise
        QAbstractButton* cancel = nullptr;
        QWidget* taxBox = nullptr;       // the focus at opening, in "edit" use
        QWidget* notes = nullptr;        // Enter in it moves to "&Salvar"
        QLineEdit* mail = nullptr;       // typed in lower case
        QLineEdit* site = nullptr;       // typed in lower case
        QRadioButton* person = nullptr;  // "Física"
        QRadioButton* firm = nullptr;    // "Jurídica"
        QVariant personType, firmType;   // what they write into the type column
    };
    // To call in the constructor after setupUi, the bindings and the form's
    // own connections; applyType() is then the form's to call.
    void setupRecord(const Parts& parts);

    kit::ui::DataLink& link() { return *link_; }
    kit::db::DataSet& row() { return row_; }
    bool editUse() const { return editUse_; }
    // The row is there to be shown (being entered, or an existing one).
    bool rowShown() const;
    // The row's type on the radio buttons (quietly); true for a person.
    bool showType();
    // Person or firm: the boxes' captions and what only one of them offers.
    virtual void applyType() = 0;
    // The end of "&Salvar": the row posted (a refusal shown, the row left in
    // editing) and the dialog accepted.
    bool postAndAccept();

    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    shell::Tdm& dm_;
    const Context ctx_;

private:
    void setType(const QVariant& type);

    kit::db::DataSet& row_;
    QString typeField_;
    bool editUse_;
    kit::ui::DataLink* link_ = nullptr;
    Parts parts_;
};

}  // namespace registers
