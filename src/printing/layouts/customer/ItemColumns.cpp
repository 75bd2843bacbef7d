#include "printing/layouts/customer/ItemColumns.h"

namespace printing::layouts::customer {

ItemColumns itemColumns(Member m)
{
    switch (m) {
    case Member::ImOrder:
        // The square metres print in the quantity column.
        return {{0, 0},   {0, 52},   {56, 312}, {372, 50}, {0, 52},  {426, 52},
                {480, 8}, {490, 52}, {548, 34}, {584, 74}, {662, 78}};
    case Member::ImBudget:
        return {{0, 0},   {0, 36},   {38, 330}, {372, 50}, {425, 48}, {476, 44},
                {522, 8}, {532, 44}, {580, 30}, {612, 64}, {678, 62}};
    case Member::QrtBudget:
    case Member::QrtOrder:
        // The item's number before its description, the quantity after it.
        return {{0, 28},  {370, 50}, {30, 336}, {0, 0},    {425, 50}, {478, 45},
                {525, 8}, {535, 45}, {584, 28}, {612, 52}, {666, 52}};
    default:
        return {{0, 0},   {0, 45},   {50, 319}, {372, 50}, {425, 50}, {478, 45},
                {525, 8}, {535, 45}, {584, 28}, {612, 52}, {666, 52}};
    }
}

}  // namespace printing::layouts::customer
