// The employee's record card ("Ficha Cadastral do Funcionario"), printed from
// a copy of the register's current row (as typed, when it is being changed).
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace kit::db {
class DataSet;
}

namespace registers {

class TF_Printfun : public kit::report::Report {
public:
    explicit TF_Printfun(const kit::db::DataSet& funcionario);

private:
    kit::report::VariantRows row_;
};

}  // namespace registers
