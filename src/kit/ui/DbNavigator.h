// The navigator of the registers and lists: first, prior, next and last row
// of a data set (the four buttons the shop's forms keep of the full
// navigator). Promoted in Designer as kit::ui::DbNavigator.
#pragma once

#include <QWidget>

class QToolButton;

namespace kit::db {
class DataSet;
}

namespace kit::ui {

class DbNavigator : public QWidget {
    Q_OBJECT
public:
    explicit DbNavigator(QWidget* parent = nullptr);

    void setDataSet(kit::db::DataSet* ds);
    kit::db::DataSet* dataSet() const { return ds_; }

    QToolButton* firstButton() const { return first_; }
    QToolButton* priorButton() const { return prior_; }
    QToolButton* nextButton() const { return next_; }
    QToolButton* lastButton() const { return last_; }

Q_SIGNALS:
    void moved();  // after a button moved the data set

private:
    void refresh();
    void go(void (kit::db::DataSet::*step)());

    kit::db::DataSet* ds_ = nullptr;
    QToolButton* first_;
    QToolButton* prior_;
    QToolButton* next_;
    QToolButton* last_;
    QList<QMetaObject::Connection> conns_;
};

}  // namespace kit::ui
