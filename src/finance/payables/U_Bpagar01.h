// "Baixa de Contas a Pagar": the cashier pays payable titles from an account,
// one by one (optionally handing received cheques over), several marked
// titles at once, reverses a payment, issues an own post-dated cheque,
// prints the receipt and the list. Every action is one transaction of its
// own (Settlement), committed when it ends; "Finalizar" and closing only
// read the lists again. The titles marked for a batch and the cheques picked
// live in this window, so no other seat sees or clears them.
//
// TF_Bpagar01 is the window of "Financeiro > Pagamentos"; its older twin
// TF_Bpagar (U_Bpagar.h) opens from the payables entry and differs where its
// Window says.
#pragma once

#include "finance/cheques/ChequePicks.h"
#include "finance/payables/Settlement.h"
#include "finance/payables/TitleList.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "kit/ui/RunSelection.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <QMap>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

namespace Ui {
class TF_Bpagar01;
}

namespace kit::ui {
class RowFollower;
}

namespace kit::db {
class DataSet;
class DataSetModel;
class Transaction;
}  // namespace kit::db

class QMenu;

namespace finance::payables {

inline const QString kSemClassificacao = QStringLiteral("Não foi Informado a Classificação");
inline const QString kVariosDesmarcado = QStringLiteral("A opção Baixar Varios Titulos esta desmarcada");
inline const QString kExisteBaixa = QStringLiteral("Existe baixa nesta conta");
inline const QString kSelecioneContaEstorno = QStringLiteral("Selecione uma conta para efetuar o Estorno...");
inline const QString kTitulosDesmarcados =
    QStringLiteral("Títulos desmarcados, baixados, alterados ou excluídos em outro terminal:");
inline const QString kExtratoRecusado = QStringLiteral("Usuário Não Atuorizado..., Acesso Negado...");
// The one firm whose cashier classifies each payment.
inline const QString kFirmaClassificacao = QStringLiteral("90.000.008/0001-08");

// The entry window's current title, which the settlement lists the
// document of (the same document, a history containing its history).
struct EntryTitle {
    QString hist1;
    QString numd;
};

class PayablesSettlementWindow : public QDialog {
    Q_OBJECT
public:
    ~PayablesSettlementWindow() override;

    std::unique_ptr<Ui::TF_Bpagar01> ui;
    kit::db::DataSet& Qy_Contasp() { return *Qy_Contasp_; }
    kit::db::DataSet& Qy_Cheques() { return *Qy_Cheques_; }
    const cheques::ChequePicks& picks() const { return picks_; }
    bool marked(int codigo) const { return marks_.contains(codigo); }
    QTimer& Timer1() { return Timer1_; }
    Window window() const { return settlement_.window(); }

    // The handlers, as the shop's window names them.
    void MaskEdit2Exit();
    void listRadioClick();  // "Em Aberto", "Baixados", "Todos"
    void searchRadioClick();
    void Edit1Change();
    void Edit2Change();
    void titleClick(int column);  // a column title sorts
    void DBLookupComboBox1Click();
    void EvDBGrid3D1CellClick();
    void DBNavigator1Click();
    void proposeTitle();
    void EvDBGrid3D1DblClick();
    void BitBtn1Click();   // Confirma
    void BitBtn10Click();  // Finalizar
    void BitBtn7Click();   // Estorno
    void BitBtn8Click();   // Confirma of the reversal
    void BitBtn9Click();   // Sair of the reversal
    void btnReciboClick();
    void BitBtn3Click();  // Imprimir
    void CheckBox3Click();
    void BitBtn5Click();  // Baixar Vários Títulos (marcados)
    void CheckBox2Click();
    void MaskEdit6Exit();
    void EvDBGrid3D2DblClick();
    void BitBtn6Click();  // &Fechar of the cheques
    void CheckBox1Click();
    void BitBtn4Click();  // OK of "Cheque Pré:"
    void Timer1Timer();
    void RealEdit1Enter();
    void UltimosLancamentosClick();
    void DisponibilidadesClick();
    void ExtratosClick();

    // The account chosen ("" when none).
    QString chosenAccount() const;
    void chooseAccount(const QString& conta);

protected:
    PayablesSettlementWindow(Window window, QWidget* parent, const registers::Context& ctx,
                             std::optional<EntryTitle> entry);
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool newer() const { return window() == Window::Newer; }
    void openAccounts();
    void load(const ListQuery& q);
    void loadRequest(ListState state, SearchKind kind, const QString& text = {}, const QString& orderBy = {});
    ListState selectedState() const;
    SearchKind selectedKind() const;
    bool periodTyped() const;
    void afterRadioLoad();
    void proposeFirst();
    void clearInputs();
    void stopTimer();
    void startTimer();
    // Reads the list again, the titles acted on since the last load kept in
    // view, standing on the same title.
    void refreshList(const QList<int>& actedOn);
    // After a refusal or failure: reads the list again when another seat
    // paid, changed or deleted a title acted on; false (nothing touched)
    // when every title still stands as read.
    bool readAgainIfChanged(const QList<TitleAsRead>& actedOn);
    void refreshCheques(bool byPeriod);
    void recountMarks();
    void repaintLists();
    bool hasTitle() const;
    void closeReversalPanel();

    registers::Context ctx_;
    Settlement settlement_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Contasp_;
    std::unique_ptr<kit::db::DataSet> Qy_Cheques_;
    kit::db::DataSetModel* titlesModel_ = nullptr;
    kit::db::DataSetModel* chequesModel_ = nullptr;
    QMap<int, TitleAsRead> marks_;
    cheques::ChequePicks picks_;
    QTimer Timer1_;
    bool timerStopped_ = false;               // the newer window's timer stops for good
    bool amountTyped_ = false;                // the older window's timer leaves it alone
    std::optional<ListRequest> lastRequest_;  // nothing: the entry window's document
    QList<int> kept_;
    QMenu* popup_ = nullptr;
    // The list's state and period as typed at its last load: the print's
    // title names them, never the radios and dates as they stand.
    kit::ui::RunSelection run_;
    // The reversal panel holds the list: "Confirma" reverses the title
    // "Estorno" opened on.
    kit::ui::EditHold hold_;
    // The title the user chose: the proposed amount, "Estorno" and the
    // payment date stand for it; a list moved by code goes through it.
    kit::ui::RowFollower* chosen_ = nullptr;
    // The account chosen before "Estorno" proposed the paying one, and that
    // proposal.
    std::optional<std::pair<QString, QString>> accountBeforeReversal_;
};

class TF_Bpagar01;
inline kit::ui::FormGlobal<TF_Bpagar01> F_Bpagar01;

class TF_Bpagar01 : public PayablesSettlementWindow {
    Q_OBJECT
public:
    explicit TF_Bpagar01(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext(),
                         std::optional<EntryTitle> entry = std::nullopt);
    ~TF_Bpagar01() override;

private:
    kit::ui::FormGlobalBinding<TF_Bpagar01> global_{F_Bpagar01, this};
};

}  // namespace finance::payables
