#pragma once
// Names each row of a parameterised table by its `name` column, so `ctest -N`,
// `ctest -R` and a failure all say which case it is.
#include <gtest/gtest.h>

#include <string>

namespace zgtest {

struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

}  // namespace zgtest
