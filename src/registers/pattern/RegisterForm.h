// The window side of the register pattern: a modal QDialog whose tool bar
// buttons (bt_inclui, bt_alterar, bt_excluir, bt_grava, bt_cancela,
// bt_pesquisa, bt_sair, tags 1 to 7) drive a RegisterCore, whose state
// enables the buttons and the boxes, and whose Pesquisa opens the register's
// search dialog and positions the list on the choice.
//
// A register is a subclass made from its .ui file:
//
//   class TF_Grupos : public registers::RegisterForm {
//   public:
//       explicit TF_Grupos(QWidget* parent = nullptr)
//           : RegisterForm(grupoSpec(), parent) {
//           ui->setupUi(this);
//           link().bind(ui->DBEdit1, "CODIGO");
//           link().bind(ui->DBEdit2, "DESCRICAO");
//           setupPattern({.code = ui->DBEdit1, .first = ui->DBEdit2,
//                         .editable = {ui->DBEdit2},
//                         .blank = {ui->DBEdit1, ui->DBEdit2}});
//       }
//   protected:
//       registers::SearchSpec searchSpec() const override { return pesqgru(); }
//   };
//
// Button handlers are virtual: a register adds its steps around the base
// ones (which return whether the action happened).
#pragma once

#include "registers/pattern/BoxesAsOpened.h"
#include "registers/pattern/RegisterPattern.h"
#include "registers/pattern/SearchDialog.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QLineEdit;

namespace kit::ui {
class DataLink;
class DbGrid;
class DbNavigator;
class EditHold;
}  // namespace kit::ui

namespace registers {
using DbNavigator = kit::ui::DbNavigator;
}

namespace registers {

// The tool bar buttons, found by name when not given.
struct ToolBarButtons {
    QAbstractButton* inclui = nullptr;
    QAbstractButton* alterar = nullptr;
    QAbstractButton* excluir = nullptr;
    QAbstractButton* grava = nullptr;
    QAbstractButton* cancela = nullptr;
    QAbstractButton* pesquisa = nullptr;  // may be absent (no search)
    QAbstractButton* sair = nullptr;
};

struct RegisterBoxes {
    QWidget* code = nullptr;   // the key box: never enabled
    QWidget* first = nullptr;  // where typing starts after Incluir/Alterar
    QList<QWidget*> editable;  // enabled only while the row is edited
    QList<QWidget*> blank;     // blanked after save, delete, cancel and search
                               // (the list style: the grid alone shows the rows)
    // blanked after a search (defaults to `blank`)
    std::optional<QList<QWidget*>> searchBlank;
    QWidget* toolBar = nullptr;  // takes the focus back (defaults to Incluir)
};

class RegisterForm : public QDialog {
    Q_OBJECT
public:
    ~RegisterForm() override;

    RegisterCore& core() { return *core_; }
    kit::db::DataSet& query() { return core_->query(); }
    kit::ui::DataLink& link() { return *link_; }
    const Context& context() const { return core_->context(); }

    // The published command: what the button of `tag` does after its own
    // steps.
    bool Manutencao(int tag);

    // The buttons as handlers (a register overrides to add its steps).
    virtual bool bt_incluiClick();
    virtual bool bt_alterarClick();
    virtual bool bt_excluirClick();
    virtual bool bt_gravaClick();
    virtual bool bt_cancelaClick();
    virtual bool bt_pesquisaClick();
    virtual void bt_sairClick();

    const ToolBarButtons& buttons() const { return buttons_; }
    // The edit open now and the controls it holds off (kit::ui::EditHold).
    const kit::ui::EditHold& hold() const { return *hold_; }
    // The boxes declared unbound, each as the window was made.
    const BoxesAsOpened& unboundBoxes() const { return asOpened_; }
    // The boxes a save or a search blanks (the list style: the grid alone
    // shows the rows), for the walk over every window.
    QList<QWidget*> blankedBoxes() const { return boxes_.blank + boxes_.searchBlank.value_or(QList<QWidget*>{}); }

protected:
    RegisterForm(RegisterSpec spec, QWidget* parent, const Context& ctx = currentContext());

    // To call at the end of the constructor, after setupUi and the bindings.
    void setupPattern(RegisterBoxes boxes, ToolBarButtons buttons = {});

    // The register's search dialog; none by default (Pesquisa then does
    // nothing but enabling Alterar and Excluir).
    virtual std::optional<SearchSpec> searchSpec() const { return std::nullopt; }
    // Runs once the list is first open, before the boxes are blanked: a
    // register that opens on another row than the first moves there.
    virtual void listOpened() {}
    // Called after a search dialog closed, before the list is positioned
    // (a register reading more of the chosen row overrides it).
    virtual void searchClosed(SearchDialog& dlg) { Q_UNUSED(dlg); }
    // Enables the buttons and boxes (a register with other rules overrides,
    // calling this one): while a row is edited, the controls that move the
    // register's list (editMovers()) are held off, so the row typed can only
    // be saved by "Grava", with its checks, its key and its history, or
    // dropped by "Cancela".
    virtual void applyToolBar(const ToolBarState& s);
    // What moves or re-lists the register's rows: every grid and navigator
    // of the window bound to the register's list. A register with more
    // (a box that re-lists) adds them.
    virtual std::vector<QWidget*> editMovers() const;
    // The buttons that print the row shown (a record card, a sheet signed
    // for the client): while a row is included or changed the row shown is
    // not a record yet, so they are held off with the movers and come back
    // as they stood when the edit ends. A print of the register's whole list
    // stays live and prints the saved rows
    // (kit::report::DataSetRows::keepSavedRowsOnly).
    void declareRowPrints(const QList<QWidget*>& prints) { rowPrints_ = prints; }
    // The boxes of the window a save reads that no column is bound to
    // (ticks, radios, lists, memos), and how they show the current row:
    // "Incluir" puts them back as they stand now (call it at the end of the
    // constructor), and every row made current shows in them through `show`
    // (blanked, with no row). See UnboundValue.
    void declareUnbound(const QList<QWidget*>& boxes, std::function<void()> show);
    // Blanks the boxes listed to be blanked.
    void blankBoxes();
    // The register's list in a grid, with these columns.
    void showInGrid(kit::ui::DbGrid* grid, const QVector<kit::db::GridColumn>& columns);
    // The navigator moves through the register's list.
    void useNavigator(DbNavigator* nav);
    // The code-and-description registers (product groups, marketing
    // modalities, brands): CODIGO and DESCRICAO bound to their boxes and
    // listed in `grid` as "CÓDIGO" and "DESCRIÇÃO".
    void bindCodeAndDescription(QLineEdit* code, QLineEdit* description, kit::ui::DbGrid* grid);
    // Those registers as the pattern stands: bound as above, the navigator
    // on the list, the description open only while a row is edited and
    // typing starting in it, both boxes blanked. Calls setupPattern.
    void setupCodeAndDescription(QLineEdit* code, QLineEdit* description, kit::ui::DbGrid* grid, DbNavigator* nav);
    // A box whose mask follows the row (a CPF or a CNPJ by the row's type):
    // whenever a row is made current or its state changes (the list opened,
    // a search, the navigator, "Incluir", "Alterar", a save, a cancel), the
    // box takes the mask `maskOf` gives for the row and shows the number of
    // `field` under it, punctuated as stored; the column is written only
    // when the user types. A register calls applyRowMasks() when its type
    // box is left, for the type typed.
    void maskByRow(QLineEdit* box, const QString& field, std::function<QString(const kit::db::DataSet&)> maskOf);
    void applyRowMasks();

public:
    // The boxes whose mask follows the row.
    QList<QLineEdit*> rowMaskedBoxes() const;

protected:
    // Leaving `box` while the row is edited, changed or not, runs `check`
    // (false: it showed its message), then `then`, and a refused box takes
    // the focus back. While one check's message shows, leaving a box checks
    // nothing.
    void checkOnExit(QLineEdit* box, std::function<bool()> check, std::function<void()> then = {});
    // The end of a button's handler: the tool bar and the boxes follow the
    // register's state again; returns `done`.
    bool refreshed(bool done);
    // Enter and the arrows move between controls (the record-style forms):
    // Enter and Down to the next control, Up to the previous one, except in
    // a memo. Without it, Enter alone moves.
    void setArrowNavigation(bool on) { arrows_ = on; }
    // The registers that leave the keys to their boxes (product groups,
    // marketing modalities): Enter moves nowhere and presses nothing.
    void setEnterNavigation(bool on) { enterMoves_ = on; }

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    RegisterBoxes boxes_;

private:
    void refreshToolBar();
    void blank(const QList<QWidget*>& boxes);

    std::unique_ptr<RegisterCore> core_;
    std::unique_ptr<kit::ui::EditHold> hold_;
    kit::ui::DataLink* link_ = nullptr;
    ToolBarButtons buttons_;
    BoxesAsOpened asOpened_;
    QList<QWidget*> rowPrints_;
    struct RowMask {
        QPointer<QLineEdit> box;
        QString field;
        std::function<QString(const kit::db::DataSet&)> maskOf;
    };
    std::vector<RowMask> rowMasks_;
    bool opened_ = false;
    bool arrows_ = false;
    bool enterMoves_ = true;
};

}  // namespace registers
