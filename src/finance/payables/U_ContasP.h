// "Lançamentos de Contas a Pagar": a bill entered in N monthly instalments,
// the change and the deletion of a title not yet paid, the unpaid items of a
// supplier changed in place, searches by history, document and supplier, and
// the way into the settlement windows. The rules are PayablesEntry's; the
// form holds what is typed.
#pragma once

#include "finance/payables/PayablesEntry.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "registers/pattern/SearchDialog.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_ContasP;
}

namespace kit::db {
class DataSet;
class DataSetModel;
class Transaction;
}  // namespace kit::db

class QLineEdit;

namespace finance::payables {

class TF_ContasP;
inline kit::ui::FormGlobal<TF_ContasP> F_ContasP;

inline const QString kSemFornecedorItens = QStringLiteral("Não existe fornecedor informado");

// TF_Pespag "Pesquisa de Fornecedores", by name or by trade name.
registers::SearchSpec pespag();

class TF_ContasP : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Browsing, Including, Changing };

    explicit TF_ContasP(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_ContasP() override;

    std::unique_ptr<Ui::TF_ContasP> ui;
    kit::db::DataSet& Query1() { return *Query1_; }
    kit::db::DataSet& items() { return *items_; }
    Mode mode() const { return mode_; }

    void bt_incluiClick();
    void bt_alterarClick();
    void bt_excluirClick();
    void bt_gravaClick();
    void bt_cancelaClick();
    void Edit4Exit();  // chart code
    void Edit5Exit();  // supplier code
    void SpeedButton1Click();
    void SpeedButton2Click();
    void searchButtonClick(int which);  // 1 Histórico, 2 Documento, 3 Fornecedor
    void Edit1Change();
    void recomputeTotal();
    void BitBtn5Click();  // &Alterar Itens Lançados
    void BitBtn6Click();  // its Sair
    void DBGrid1DblClick();
    void BaixadeContasaPagar1Click();

private:
    void listAll();
    void relistIfGone(int codigo);
    void relist(const QString& sql, const QVariantMap& params, bool toLast);
    void showTitle();
    void showRow(const kit::db::DataSet& row);
    int payFormShown(const QVariant& code, const QString& kept) const;
    // Browsing ends the edit; including (no key) or changing the title `key`
    // begins it.
    void setMode(Mode m, const QVariant& key = {});
    void loadPayForms();
    TitleEntry typed() const;
    void openSettlement(bool older);
    bool checkCode(QLineEdit* edit, bool chart);

    registers::Context ctx_;
    PayablesEntry entry_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Query1_;
    std::unique_ptr<kit::db::DataSet> items_;
    std::unique_ptr<ledger::EditedRow> changing_;  // the title "&Alterar" began on, as read
    Mode mode_ = Mode::Browsing;
    int searchKind_ = 0;
    bool checking_ = false;
    kit::ui::EditHold hold_{this, QStringLiteral("TF_ContasP")};
    kit::ui::FormGlobalBinding<TF_ContasP> global_{F_ContasP, this};
};

}  // namespace finance::payables
