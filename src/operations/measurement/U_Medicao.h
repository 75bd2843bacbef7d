// The measurement agendas: TF_Medicao (a daily limit, LIM_MED ≥ 1),
// TF_Medicao_01 (no limit) and TF_Medicaor_01 (the street agenda, ORDMEDR
// and LIM_MEDR). One form in three variants: the bookings, the pickers, the
// save and the audit line are the same; the variant decides the table, the
// limit, the date strip and who may alter a booking.
#pragma once

#include "operations/measurement/BookingRules.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/db/ShownRow.h"
#include "kit/ui/EditHold.h"

#include <QDialog>
#include <QTimer>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace Ui {
class TF_Medicao;
}

namespace kit::db {
class DataSet;
class DataSetModel;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DateEdit;
class DbGrid;
}  // namespace kit::ui

namespace operations::measurement {

struct AgendaVariant {
    Agenda agenda = Agenda::Ordinary;
    bool limited = true;   // the date, the strip, the timer and the limit
    QString caption;       // "Agenda de Medição" / "... (RUA)"
    QString workPicker;    // TF_Pesqmed, TF_Pesqmed1_01, TF_Pesqmedr_01
    QString clientPicker;  // TF_Pesqclim, TF_Pesqclim_01, TF_Pesqclimr_01
    QString printName;     // TF_Medicao1, TF_Medicao1_01, TF_Medicao1r_01
};

class AgendaForm : public QDialog {
    Q_OBJECT
public:
    AgendaForm(const AgendaVariant& v, QWidget* parent, const registers::Context& ctx);
    ~AgendaForm() override;

    const AgendaVariant& variant() const { return v_; }
    const registers::Context& context() const { return ctx_; }
    QString editMode() const { return mode_; }
    kit::db::DataSet& bookings() { return *Qy_Agmed; }

    // The handlers, as the buttons and fields call them.
    void MaskEdit4Exit();  // the bookings, the strip and the buttons of the date
    void Timer1Timer();    // the date's bookings counted again
    void DBGrid2CellClick(int column);
    void EvDBGrid3D1CellClick();
    void BitBtn1Click();       // Incluir
    void BitBtn3Click();       // Alterar
    void BitBtn4Click();       // Cancelar
    void BitBtn5Click();       // Gravar
    void BitBtn2Click();       // Excluir
    void BitBtn8Click();       // Imprimir
    void BitBtn7Click();       // work-address picker
    void BitBtn9Click();       // client picker
    void SpeedButton2Click();  // marketing "?"
    void DBGrid1DblClick();
    void SpeedButton3Click();
    void SpeedButton4Click();  // marketing "X"
    void architectChosen(bool byKeyboard);

    // The measurer or seller list set to a name ("" clears it).
    void setMeasurer(const QString& name);
    void setSeller(const QString& name);

    // Controls (names of the shop's screens).
    kit::ui::DateEdit* MaskEdit4 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QTableWidget* DBGrid2 = nullptr;
    kit::ui::DbGrid* EvDBGrid3D1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr;
    QComboBox* Dbl1 = nullptr;  // measurer
    QComboBox* Dbl2 = nullptr;  // seller
    kit::ui::DateEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr, *MaskEdit3 = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr;  // architect
    QLabel* Label19 = nullptr;
    QLabel* LabelArquiteto = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr, *BitBtn9 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QToolButton *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr;
    QFrame* Panel3 = nullptr;
    QListWidget* DBGrid1 = nullptr;
    QTimer Timer1;

    std::unique_ptr<Ui::TF_Medicao> ui;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildUi();
    void loadLists();
    void openBookings();
    void showStrip();
    void showBooking();
    void forgetShownExtras();
    void clearFields();
    void setFieldsEnabled(bool on);
    void startEntry(const QString& mode);
    void browseButtons();
    bool checkLimit(LimitStage stage);
    std::optional<QDate> dateOf(kit::ui::DateEdit* box);
    BookingInput input() const;
    bool standOnShown();

    AgendaVariant v_;
    registers::Context ctx_;
    QString mode_;
    QDate stripFirst_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet* Qy_Agmed = nullptr;
    kit::db::DataSetModel* model_ = nullptr;
    QVector<StripDay> strip_;
    // The booking the boxes show (none when they show none) and who saved
    // it: "Alterar", "Excluir" and "Imprimir" act on it.
    std::optional<int> shown_;
    QVariant shownOwner_;
    // The boxes a new booking keeps ("Marketing:", "N. Pedido", the
    // architect) given by the user since the booking was shown.
    struct Given {
        bool nomcol = false, orcped = false, arquiteto = false;
    };
    Given given_;
    bool showing_ = false;
    // "Incluir" (no key) or "Alterar" (the booking's code): the list, the
    // date strip and the other buttons wait for "Gravar" or "Cancelar".
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Medicao")};
    // The booking as last shown from the store: what "Alterar" writes the
    // changes from, those given while it was only shown included.
    kit::db::ShownRow shownRow_;
};

class TF_Medicao : public AgendaForm {
    Q_OBJECT
public:
    explicit TF_Medicao(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
};

class TF_Medicao_01 : public AgendaForm {
    Q_OBJECT
public:
    explicit TF_Medicao_01(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
};

class TF_Medicaor_01 : public AgendaForm {
    Q_OBJECT
public:
    explicit TF_Medicaor_01(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
};

}  // namespace operations::measurement
