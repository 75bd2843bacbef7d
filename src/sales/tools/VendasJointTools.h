// The model boxes under "Modelos:" of the sales form ("2" … "6", read by the
// print) with their exclusions, and the joint-code panel (Panel14) that box
// "5" opens: each "OK" gives the current item the typed code (JUNTA, two
// characters) and moves to the next item. F5 in its grid readies the item
// line as in the room panel's grid.
#pragma once

#include <QObject>
#include <memory>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace kit::db {
class DataSetModel;
}
namespace kit::ui {
class DbGrid;
}

namespace sales {

class TF_Vendas;

inline const QString kModelo4NoParametro = QStringLiteral(
    "Para acionar esta opção, vá no parametro do sistema, na guia Imp. Orç/Ped, marque a opção Imp. Orç. Mod. 4");

class VendasJointTools : public QObject {
    Q_OBJECT
public:
    explicit VendasJointTools(TF_Vendas& form);
    ~VendasJointTools() override;

    QFrame* Panel14 = nullptr;
    QLineEdit* Edit23 = nullptr;
    QPushButton* Button2 = nullptr;  // "OK"
    kit::ui::DbGrid* DBGrid3 = nullptr;
    QPushButton* BitBtn23 = nullptr;  // "&Fechar"
    QCheckBox* CheckBox18 = nullptr;  // "Aparacer as unidades como UN, na impressão do orçamento."

    void CheckBox13Click(bool on);
    void CheckBox16Click(bool on);
    void CheckBox17Click(bool on);
    void CheckBox28Click(bool on);
    void Button2Click();
    void BitBtn23Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void reload(bool byJoint);

    TF_Vendas& form_;
    kit::db::DataSetModel* model_ = nullptr;  // the grid's child
};

void installJointTools(TF_Vendas& form);
VendasJointTools* jointToolsOf(const TF_Vendas& form);

}  // namespace sales
