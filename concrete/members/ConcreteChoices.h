// The texts of the choices that a concrete material offers: the environment
// class of the 5th edition of NS 3473, the corrosion sensitivity, the steel
// type and the exposure class of the 6th edition, by the value the
// material stores.
#pragma once

inline constexpr const char* kEnvironmentClassNames[] = {"LA", "NA", "MA", "SA"};
inline constexpr const char* kCorrosionNames[] = {"Lite korrosjonsømfintlig", "Korrosjonsømfintlig"};
inline constexpr const char* kSteelTypeNames[] = {"Kamstål", "Preget stål", "Glattstål", "Nett"};
inline constexpr const char* kExposureClassNames[] = {"X0",  "XC1", "XC2", "XC3", "XC4", "XD1", "XD2",
                                                      "XD3", "XS1", "XS2", "XS3", "XF1", "XF2", "XF3",
                                                      "XF4", "XA1", "XA2", "XA3", "XA4", "XSA"};

// The environment classes and exposure classes by value.
enum ConcreteEnvironmentClass : int { CM_ENV_LA = 0, CM_ENV_NA = 1, CM_ENV_MA = 2, CM_ENV_SA = 3 };
enum ConcreteExposureClass : int { CM_EXPOSURE_X0 = 0, CM_EXPOSURE_XC3 = 3, CM_EXPOSURE_XD3 = 7, CM_EXPOSURE_XSA = 19 };
// The steel types by value.
enum ConcreteSteelType : int { CM_STEEL_RIBBED = 0, CM_STEEL_INDENTED = 1, CM_STEEL_PLAIN = 2, CM_STEEL_MESH = 3 };
