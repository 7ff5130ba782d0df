/*
 * Holds the product's and maker's names as compile-time constants.
 */
#pragma once

namespace velvane
{

inline constexpr const char* productName = "Velvane";
inline constexpr const char* makerName = "Mossvinde";

} // namespace velvane
