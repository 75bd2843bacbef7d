// "Recebimento de Contas": the cashier finds instalments by client, order or
// value, and settles, reverses, protests or corrects them, or pays them from
// a client advance. The rules live in Collection; each action commits on its
// own and the screen reloads what the database holds.
#pragma once

#include "finance/receivables/Collection.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <optional>

class QComboBox;

namespace Ui {
class TF_Recebimento;
}

namespace kit::db {
class DataSet;
class DataSetModel;
class Transaction;
}  // namespace kit::db

namespace finance::receivables {

class TF_Recebimento;
inline kit::ui::FormGlobal<TF_Recebimento> F_Recebimento;

// A row picked while "Comentário" holds a text typed for an instalment no
// longer listed: the pick would show the row's comment in its place.
inline const QString kComentarioNaoGravado =
    QStringLiteral("O comentário digitado para a parcela %1 não foi gravado. Descartar?");

class TF_Recebimento : public QDialog {
    Q_OBJECT
public:
    explicit TF_Recebimento(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Recebimento() override;

    std::unique_ptr<Ui::TF_Recebimento> ui;

    kit::db::DataSet& Qy_Contasr() { return *Qy_Contasr_; }
    kit::db::DataSet& Qy_Bx() { return *Qy_Bx_; }
    kit::db::DataSet& Qy_Contasa() { return *Qy_Contasa_; }
    const std::optional<Instalment>& current() const { return cur_; }

    // Handlers, as the screen's controls call them.
    void FormShow();
    void Edit1Change();
    void Edit1Exit();
    void Edit2Exit();
    void Edit5Exit();
    void statusClick();
    void EvDBGrid3D2TitleClick(int column);
    // `enableActions` false: the row was reached from the keyboard or by a
    // search, which leaves "Cheques", "&Baixar" and "&Protestado" as they are.
    void CarregaParcela(bool enableActions = true);
    void Edit1Enter();
    // Keys in the list: the panel of a row reached from the keyboard starts
    // from the row's stored interest.
    void EvDBGrid3D2KeyDown();
    void EvDBGrid3D2KeyUp();
    void MaskEdit1Exit();
    Money owedLess(const Money& desconto) const;
    void RealEdit2Exit();
    void RealEdit3Exit();
    void RealEdit7Exit();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void BitBtn7Click();
    void BitBtn11Click();
    void BitBtn2Click();
    void BitBtn6Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void btnQuitarClick();
    void AlterarDadosClick();
    void BitBtn5Click();
    void BitBtn8Click();
    void advanceChosen();
    void BitBtn4Click();
    // The cheque panel (one firm only).
    void ComboBox1Click();
    void ComboBox3Exit();
    void SpeedButton13Click();  // "+"
    void SpeedButton14Click();  // "-"
    void BitBtn12Click();       // "Gravar"
    void BitBtn13Click();       // "Cancelar"
    kit::db::DataSet& Qy_x_Cheque() { return *Qy_x_Cheque_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A: leaving "Cliente"; B by order number; B by a status button or a
    // column title. Each starts the panel from other figures of the row.
    enum class Totals { A, BOrder, BStatus };
    QString statusClause() const;
    void listByName(const QString& orderBy = QStringLiteral("DTVEN"));
    void TotalizaLista(Totals variant);
    void CarregaAdiantamentos(int client);
    void AtualizaContas();
    void fillPanel();
    void startPanel(Totals variant);
    void keyPanel();
    // The list's current row becomes the instalment acted on; the panel is
    // left as it is, and while it shows another instalment the actions on
    // an instalment are off (they come back when the list stands on the
    // panel's instalment again).
    void rowReached();
    void followPanel();
    // After the list was read again: when its current row is not the
    // instalment whose figures the panel shows, the actions on an
    // instalment wait until one is picked.
    void relisted();
    bool panelOnCurrent() const;
    void rowActions(bool on);
    // "Comentário" shows the comment of `i` (or nothing).
    void showComment(const Instalment* i);
    void commentTyped();
    // What a settlement writes as the comment of `i`: the memo when it holds
    // that instalment's comment, its stored one otherwise.
    std::optional<QString> commentFor(const Instalment& i) const;
    void setAccount(const QString& conta);
    QString chosenAccount() const;
    QString chosenFormCode(const QComboBox* box) const;
    bool interestOn() const;
    void loadParams();
    void afterAction(Outcome o);
    // What the cashier typed in the panels of the instalment acted on.
    struct Typed {
        QString data, dataUso, historicoUso, conta;
        Money juros, vlBaixa, desconto, total, utilizado;
        QVariant advance;
        int fpgto = 0;
    };
    Typed typed() const;
    // A command that wrote nothing (another seat held or changed the
    // instalment): the list is read again, and the panel stays on the
    // instalment acted on with what was typed, for the cashier to try again;
    // changed meanwhile, it shows it as stored now; gone, no instalment.
    void relistKeepingTyped();
    // "Fpgto:" on an instalment's payment form (the empty line for none).
    void showPayForm(const QString& fpgto);
    // No instalment on the panel: nothing proposed, the actions off until the
    // cashier picks a row.
    void panelOff();
    // The comment typed is no longer held: stored by the command.
    void endCommentHold();
    // A comment typed and not kept is held for an instalment the panel is
    // not on (no longer listed).
    bool commentHeldOffPanel() const;
    // The instalment of a comment typed and not kept, when the list no
    // longer shows it.
    std::optional<int> commentHeldUnlisted() const;
    // The list and the panel back on `codigo` after a re-list that landed
    // elsewhere (the order's first open instalment); false when it is no
    // longer listed.
    bool backTo(int codigo);

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    void reloadScratch();
    void resetChequePanel();
    int userNumber() const;

    std::unique_ptr<kit::db::DataSet> Qy_Contasr_, Qy_Bx_, Qy_Contasa_, tRT_, Qy_x_Cheque_;
    kit::db::DataSetModel *listModel_ = nullptr, *bxModel_ = nullptr, *advModel_ = nullptr, *rtModel_ = nullptr;
    std::optional<Instalment> cur_;
    // The instalment whose figures "Data:", "Juros", "Vl. Baixa:" and
    // "Desconto" hold.
    std::optional<int> panelOf_;
    // The actions turned off while the list stands on another instalment
    // than the panel's, to come back on it.
    QList<QPointer<QWidget>> waitingActions_;
    QString cJuros_;
    double rate_ = 0;
    double limiteC_ = 0;
    bool shown_ = false;
    // "Alterar Dados": the instalment whose due date and payment form the
    // panel changes; the list and its searches are off until its "X".
    kit::ui::EditHold redateHold_{this, QStringLiteral("TF_Recebimento")};
    // The comment: the instalment whose comment "Comentário" shows, the one
    // "Gravar Comentário" writes; a comment typed follows the instalment
    // picked meanwhile, whose own comment replaces it.
    std::optional<int> commentOf_;
    kit::ui::EditHold commentHold_{this, QStringLiteral("TF_Recebimento.Comentario")};
    // a command reloading the list and panel, not the cashier's pick
    bool reloading_ = false;
    kit::ui::FormGlobalBinding<TF_Recebimento> global_{F_Recebimento, this};
};

}  // namespace finance::receivables
