// The price tools of the item grid's menu on the sales form: the line
// discount panel ("Efetuar (Desconto/Acréscimo)  Em Linha", Panel13), the
// majoration panel ("Majorar Orçamento", Panel22), the six zero-value
// commands, the four deletions by kind, and the discount index of the
// production orders. The form calls installPriceTools(*this) once.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kit::db {
class DataSetModel;
}
namespace kit::ui {
class DbGrid;
class RealEdit;
}  // namespace kit::ui

namespace sales {

class TF_Vendas;
class LineMarkModel;

class VendasPriceTools : public QObject {
    Q_OBJECT
public:
    explicit VendasPriceTools(TF_Vendas& form);
    ~VendasPriceTools() override;

    // ---- line discount (Panel13) ----
    QLabel* Label60 = nullptr;
    kit::ui::DbGrid* DBGrid5 = nullptr;
    QCheckBox* CheckBox22 = nullptr;  // "Todos"
    QCheckBox* CheckBox24 = nullptr;  // "Matéria Prima"
    QCheckBox* CheckBox25 = nullptr;  // "Revenda"
    QCheckBox* CheckBox26 = nullptr;  // "Serviço"
    QCheckBox* CheckBox27 = nullptr;  // "Mão de Obra"
    QPushButton* BitBtn20 = nullptr;  // "Confirma"
    QLineEdit* Edit35 = nullptr;
    QPushButton* BitBtn31 = nullptr;  // "Confirma Desconto/Acréscimo p/ Este Ambiente"
    QLineEdit* Edit57 = nullptr;
    QPushButton* BitBtn21 = nullptr;  // "Fechar"
    // The rows the seller marked by double click (their keys).
    const QSet<qint64>& marks() const { return marks_; }
    // Rows another confirm changed lose their mark, or "Confirma" would take
    // them a second time.
    void unmark(const QList<qint64>& keys);

    void EfetuarDescontoparaTotosoItensdoOramento1Click();
    bool RealEdit18Exit();
    void BitBtn20Click();
    void BitBtn31Click();
    void DBGrid5DblClick();
    // The room and the material of no row: the panel's buttons for them off.
    void clearRowChoice();
    void DBGrid5CellClick();
    void BitBtn21Click();

    // ---- majoration (Panel22) ----
    QFrame* Panel22 = nullptr;
    kit::ui::DbGrid* DBGrid7 = nullptr;
    kit::ui::RealEdit* RealEdit30 = nullptr;
    QCheckBox* CheckBox36 = nullptr;  // "Materiais"
    QCheckBox* CheckBox37 = nullptr;  // "Prod. Revenda"
    QCheckBox* CheckBox38 = nullptr;  // "Serviço"
    QCheckBox* CheckBox39 = nullptr;  // "M. Obra"
    QCheckBox* CheckBox43 = nullptr;  // "Por Ambiente:"
    QLineEdit* Edit39 = nullptr;
    QPushButton* BitBtn33 = nullptr;  // "Executar" / "Desfazer"
    QPushButton* BitBtn34 = nullptr;  // "Cancelar"

    void MarjorarOramento1Click();
    void BitBtn33Click();
    void CheckBox43Click(bool on);
    void DBGrid7CellClick();

    // ---- zero values, deletion by kind, production-order index ----
    void zeroValues(int command);  // a ZeroCommand
    void deleteKind(const QString& kind);
    void InformarIndicedeDescontoemOrdemdeProduo1Click();

    // The majoration index of the document in edit: the one done and not
    // saved yet, else the stored header's (0: none).
    double documentMajoration() const;
    // Tells and answers true when the document is majorated: the line
    // discount's confirms refuse.
    bool refusedOverMajoration() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildLinePanel();
    void buildMajorationPanel();
    void buildMenus();
    void kindBoxToggled(QCheckBox* box, bool on);
    void presetKindBoxes();
    QString chosenKind() const;
    void reopenItems();
    void settle();
    void lockForSave(bool itemEntryToo);
    void showMark();

    TF_Vendas& form_;
    QSet<qint64> marks_;
    LineMarkModel* lineModel_ = nullptr;
    kit::db::DataSetModel* majorationModel_ = nullptr;
};

void installPriceTools(TF_Vendas& form);
VendasPriceTools* priceToolsOf(const TF_Vendas& form);

}  // namespace sales
