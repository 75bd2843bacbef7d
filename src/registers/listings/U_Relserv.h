// The printed list of the service groups ("Impressão da Relação de
// Serviços"): one line per saved row of the register's open list, in its
// order, copied when the report is made (the register's cursor and its edit
// stay as they are; a row being typed prints as it is stored, or not at all).
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace kit::db {
class DataSet;
}

namespace registers {

class TF_Relserv : public kit::report::Report {
public:
    explicit TF_Relserv(const kit::db::DataSet& servicos);

private:
    kit::report::DataSetRows rows_;
};

}  // namespace registers
