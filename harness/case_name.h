// Names each case of a parameterised test by its own name field, for INSTANTIATE_TEST_SUITE_P:
//   INSTANTIATE_TEST_SUITE_P(Signals, ServerDies, ::testing::ValuesIn(cases), case_name);
#ifndef GRIDLET_HARNESS_CASE_NAME_H
#define GRIDLET_HARNESS_CASE_NAME_H

#include <string>

namespace gridlet::test {

// Takes any ::testing::TestParamInfo whose param has a name.
struct CaseName {
    template <typename ParamInfo>
    std::string operator()(const ParamInfo &info) const {
        return info.param.name;
    }
};
inline constexpr CaseName case_name{};

} // namespace gridlet::test

#endif
