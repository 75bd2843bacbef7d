// The register pattern: what every maintenance window of the master tables
// does with its tool bar (Incluir, Alterar, Excluir, Grava, Cancela, Pesquisa,
// Sair), without any widget, so the rules are driven directly by tests.
//
//   RegisterSpec spec;
//   spec.table = "GRUPOS";
//   spec.listSql = "select * from Grupos Order By Descricao";
//   spec.generator = "GEN_GRUPOS_ID";
//   spec.rights = {8, 14, 20};
//   RegisterCore reg(currentContext(), spec);
//   reg.open();
//   reg.inclui();                       // rights test, append
//   reg.query().setValue("DESCRICAO", "GRANITOS");
//   reg.grava();                        // "Confirma a gravação?", post, commit
//
// The core owns the register's transaction (IBTransaction1) and its data set
// (Query1). The list is read in a short read-only transaction; a save or a
// delete runs in a read-write one that begins with its first write and ends
// with its commit (the list stays open), so an open, idle register holds
// nothing back. A failed commit is rolled back with "Houve erro na
// gravação!" / "Houve erro na exclusão!"; a save refused anywhere in its
// transaction leaves the row in editing with everything typed. Work a
// register adds to a save or a delete (name cascades, history rows) runs in
// the same transaction through the hooks below, so the change and its
// consequences land together or not at all. The form (RegisterForm) turns
// the core's signals into enabled buttons, focus and blanked boxes.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace registers {

// Tags of the tool bar buttons, as Manutencao receives them.
enum Tag : int {
    TagNone = 0,  // an action no right guards
    TagInclui = 1,
    TagAltera = 2,
    TagExclui = 3,
    TagGrava = 4,
    TagCancela = 5,
    TagPesquisa = 6,
    TagSai = 7,
};

inline const QString kRefusal = QStringLiteral("Usuário Não Autorizado..., Acesso Negado...");
inline const QString kConfirmSave = QStringLiteral("Confirma a gravação?");
inline const QString kConfirmDelete = QStringLiteral("Confirma a exclusão?");
inline const QString kConfirmCancel = QStringLiteral("Cancelar a edição?");
inline const QString kSaveError = QStringLiteral("Houve erro na gravação!");
inline const QString kDeleteError = QStringLiteral("Houve erro na exclusão!");
inline const QString kNoMatch = QStringLiteral("Nenhum registro encontrado!");

// Rights of the Incluir, Alterar and Excluir buttons: positions of LIBERA.
// 0 = the button tests nothing; kMasterOnly = only a master user passes.
struct RegisterRights {
    static constexpr int kMasterOnly = -1;
    int inclui = 0;
    int altera = 0;
    int exclui = 0;
    bool masterPasses = false;   // a master user passes every position
    QString refusal = kRefusal;  // the message of a refused right

    // Does the user of `ctx` pass the test of `tag`? (Tags without a
    // right pass.)
    bool allows(const Context& ctx, int tag) const;
};

struct RegisterSpec {
    QString table;    // e.g. "GRUPOS"
    QString listSql;  // what Query1 lists
    QStringList keyFields{QStringLiteral("CODIGO")};
    QString generator;      // CODIGO from it when posted while still empty
    QString counterColumn;  // or CODIFICADOR.<column> + 1 at the save of a new row
    RegisterRights rights;
    // Every post and delete committed at once (the rule). false: they all
    // wait for the end of the form, whose transaction then commits.
    bool commitEachPost = true;
    // Alterar and Excluir enabled whenever the list is not being edited
    // (false: only a search enables them, as in the list-style registers).
    bool alterByState = false;
    // The list is open while the form is (false: it opens with a search or
    // Incluir, as in the record-style registers).
    bool listOpenAtStart = true;
    bool closeListAfterDelete = false;  // a confirmed Excluir closes the list
    bool closeListAfterCancel = false;  // a confirmed Cancela closes the list
    // What a failed commit after a delete says.
    QString deleteError = kDeleteError;
};

// A value a save reads that no box bound to a column holds: a tick, a memo,
// a list or a radio of the window, or a member of a register's rules that
// the save writes into the row. A register declares each once
// (RegisterCore::declareUnbound); the pattern then owns both ends of it:
// - "Incluir" blanks it (after the append, before onAppend), so a new row
//   starts as the first "Incluir" after opening the window gives it, whatever
//   row was shown before;
// - whatever makes a row current (a move, a search, a save, a delete, a
//   cancel, the list read again), it shows that row, and it is blanked when
//   no row is current.
struct UnboundValue {
    std::function<void()> blank;  // to what a new row starts with
    std::function<void()> show;   // from the current row (there is one)
};

// Enabled state of the tool bar.
struct ToolBarState {
    bool inclui = false, altera = false, exclui = false, grava = false, cancela = false, pesquisa = false, sai = false;
    bool editing = false;  // the boxes of the row are open for typing
    friend bool operator==(const ToolBarState&, const ToolBarState&) = default;
};

class RegisterCore : public QObject {
    Q_OBJECT
public:
    RegisterCore(Context ctx, RegisterSpec spec, QObject* parent = nullptr);
    ~RegisterCore() override;

    const Context& context() const { return ctx_; }
    const RegisterSpec& spec() const { return spec_; }
    kit::db::Transaction& transaction() { return *tr_; }  // IBTransaction1
    kit::db::DataSet& query() { return *query_; }         // Query1

    // "1" after a permitted Incluir, "2" after a permitted Alterar, "" else.
    QString cadastroModo;

    // ---- life of the form --------------------------------------------------
    void open();        // FormShow: opens the list (or not)
    void close();       // FormClose: closes the list, ends the transaction
    void ensureOpen();  // opens the list when closed
    // ensureOpen() with its failure shown (the connection lost): false then,
    // and the button does nothing.
    bool openGuarded();

    // ---- the buttons: their own steps, then Manutencao -----------------------
    // Each returns true when the action happened (right granted, answered Sim,
    // written).
    bool inclui();
    bool altera();
    bool exclui();
    // Excluir of a register whose rows other records name: when `inUse`
    // (read in the register's transaction) finds the current row named,
    // `refusal` is shown whatever the user's rights and nothing is deleted;
    // otherwise exclui(). The delete asks again after taking the row, so a
    // record that names the row by holding it first (RowHold.h) keeps it.
    bool excluiUnlessUsed(const std::function<bool(kit::db::Transaction&)>& inUse, const QString& refusal);
    bool grava();
    bool cancela();
    void sai();
    // The command of a tag (1 append, 2 edit, 3 delete, 4 save, 5 cancel,
    // 7 close; anything else nothing), after the confirmation it asks.
    bool manutencao(int tag);
    // The rights test of a button; shows the refusal when it fails.
    bool testRight(int tag);

    // A change of the current row made by one click (no confirmation),
    // guarded by the right of `rightTag` (TagNone: none): edit, change, post, commit. False
    // when refused, when the list is empty or when it failed (the data
    // layer's message shown; a failed post leaves the row in editing).
    bool quickChange(int rightTag, const std::function<void(kit::db::DataSet&)>& change);

    // ---- search -----------------------------------------------------------
    // The search dialog closed on `key` (0 or null: nothing chosen): opens the
    // list, positions it on the key when present, enables Alterar and Excluir.
    bool searched(const QVariant& key);
    bool alterEnabled() const { return alterEnabled_; }
    void setAlterEnabled(bool on);

    ToolBarState toolBar() const;

    // ---- what a register adds -------------------------------------------------
    // Before "Confirma a gravação?": false abandons the save (the hook shows
    // its own message); the row stays in editing.
    std::function<bool()> checkBeforeSave;
    // After "Confirma a gravação?" (and the counter key), just before the
    // post: values the form keeps outside the row (buttons, lists).
    std::function<void(kit::db::DataSet&)> fillBeforePost;
    // In the save's transaction, just before the post: what the row held as
    // stored until this save (a rename's old name), read there and never
    // from the boxes, which may show a row another seat has changed since.
    std::function<void(kit::db::Transaction&)> readBeforePost;
    // After the confirmed post, in the same transaction, before the commit:
    // cascades, history rows. Throwing undoes the save; the row stays in
    // editing as typed, as a refused post leaves it.
    std::function<void(kit::db::Transaction&)> withinSave;
    // After "Confirma a exclusão?", in the transaction of the delete, before
    // the row is deleted (it still stands on the row). Throwing undoes it.
    std::function<void(kit::db::Transaction&)> withinDelete;
    // After append and the blanking of the unbound values (defaults of a
    // new row, e.g. today's date).
    std::function<void(kit::db::DataSet&)> onAppend;

    // ---- the values no box bound to a column holds --------------------------
    void declareUnbound(UnboundValue value);
    // The columns a new row takes on purpose from the window's current
    // choice (the catalogue's kind, and the currency of a kind bought in
    // one): "Incluir" keeps the values behind them. None by default.
    std::function<QStringList()> columnsFromChoice;
    // The unbound values show the current row now (or blank, with none).
    void showCurrentRow();
    // After a save or delete was committed (or, without commitEachPost,
    // posted).
    std::function<void()> afterSave;
    std::function<void()> afterDelete;

Q_SIGNALS:
    void toolBarChanged();  // re-read toolBar()
    void focusToolBar();
    void focusFirstBox();   // the box typing starts in (description, date...)
    void closeRequested();  // Sair
    // The unbound values were blanked for a new row or show the current one.
    void unboundShown();

private:
    // While a command runs, a row made current is shown once, at its end.
    struct Acting {
        explicit Acting(RegisterCore& core);
        ~Acting();
        RegisterCore& core;
    };
    void rowMayHaveChanged();
    void blankUnbound();
    void emitToolBar();
    bool command(int tag);  // manutencao's work, its failures not yet shown
    bool save();
    // The commit of a posted row (`typed`: the edit as it stood before the
    // post, opened again when the save is refused).
    bool commitPosted(const kit::db::DataSet::TypedEdit* typed = nullptr);
    bool removeRow();
    void holdCurrentRow();  // locks the current row in the register's transaction
    bool cancelEdit();
    void takeCounterKey();

    Context ctx_;
    RegisterSpec spec_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> query_;
    bool alterEnabled_ = false;
    std::vector<UnboundValue> unbound_;
    int acting_ = 0;
    bool rowPending_ = false;
    // The use that keeps the row, asked again by the delete of excluiUnlessUsed.
    std::function<bool(kit::db::Transaction&)> usedCheck_;
    QString usedRefusal_;
};

}  // namespace registers
