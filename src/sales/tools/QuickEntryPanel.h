// The quick multi-item entry ("Montagem Direta", Panel29 of the sales form):
// a grid of service groups and a grid of products, each with a code and a
// description searched as it is typed, and one line of values (room,
// quantity, length, width, increment). Each "Incluir" prices the chosen
// group and product (QuickEntryPricing), puts them in the item line and runs
// the item confirmation; the panel stays on the same group and product for
// the next item. The form's item "Incluir" opens it.
#pragma once

#include "sales/form/ArchitectRt.h"

#include "kit/ui/EditHold.h"

#include <QObject>
#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kit::db {
class DataSet;
class DataSetModel;
}  // namespace kit::db
namespace kit::ui {
class DbGrid;
class RealEdit;
}  // namespace kit::ui

namespace sales {

class TF_Vendas;
struct QuickEntryInput;

inline const QString kQuickGrupoNaoEncontrado = QStringLiteral("Grupo de Serviços Não Encontrado...");
inline const QString kQuickProdutoNaoEncontrado = QStringLiteral("Produto Não Encontrado...");
inline const QString kUmItemSelecionado = QStringLiteral("É necessário ter pelo menos um item selecionado");
inline const QString kValorNaoZero = QStringLiteral("Este valor não pode ser 0.00");
inline const QString kCampoObrigatorio = QStringLiteral("Este campo é obrigatório");

class QuickEntryPanel : public QObject {
    Q_OBJECT
public:
    explicit QuickEntryPanel(TF_Vendas& form);
    ~QuickEntryPanel() override;

    kit::ui::DbGrid* Edm1 = nullptr;          // service groups
    QLineEdit* Edit44 = nullptr;              // group "Desc."
    kit::ui::DbGrid* Edm2 = nullptr;          // products
    QLineEdit* Edit46 = nullptr;              // product "Código"
    QLineEdit* Edit45 = nullptr;              // product "Desc."
    QCheckBox* CheckBox47 = nullptr;          // "Listar Produtos Inativos"
    QLineEdit* Edit47 = nullptr;              // "AMB."
    kit::ui::RealEdit* RealEdit62 = nullptr;  // "QTDE"
    kit::ui::RealEdit* RealEdit63 = nullptr;  // "COMP."
    kit::ui::RealEdit* RealEdit64 = nullptr;  // "LARG."
    kit::ui::RealEdit* RealEdit65 = nullptr;  // "ACRE."
    QPushButton* Sb1 = nullptr;               // "$" / "%"
    QPushButton* BitBtn47 = nullptr;          // "Incluir"
    QPushButton* BitBtn48 = nullptr;          // "Fechar"
    kit::ui::RealEdit* RealEdit66 = nullptr;  // the unit price composed
    kit::ui::RealEdit* RealEdit67 = nullptr;  // the last raw material's length

    // The form's item "Incluir" with "Montagem Direta" ticked.
    void open();
    void Edit44Change();
    void Edit45Change();
    bool Edit43Exit();
    bool Edit46Exit();
    bool Edit44Exit();
    void Edit45Exit();
    bool RealEdit62Exit();
    bool Edit47Exit();
    void RealEdit64Exit();
    void Edm2KeyUp();
    void Sb1Click();
    // "Incluir": false when the item was not confirmed.
    bool BitBtn47Click();

    // The panel's entry holds the item grid and the other item buttons
    // while it is open: every "Incluir" adds an item.
    const kit::ui::EditHold& hold() const { return *hold_; }
    // "Fechar", and the document left.
    void close();

    kit::db::DataSet& groups() { return *Qy_Srv; }
    kit::db::DataSet& products() { return *Qy_Prd; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool separateTables() const;
    bool specialUser() const;
    bool specialPrice() const;
    bool currentIsRawMaterial() const;
    QuickEntryInput input() const;
    std::vector<QWidget*> movers() const;

    TF_Vendas& form_;
    std::unique_ptr<kit::db::DataSet> Qy_Srv, Qy_Prd;
    std::unique_ptr<kit::db::DataSetModel> groupModel_, productModel_;
    std::unique_ptr<kit::ui::EditHold> hold_;
};

void installQuickEntry(TF_Vendas& form);
QuickEntryPanel* quickEntryOf(const TF_Vendas& form);

}  // namespace sales
