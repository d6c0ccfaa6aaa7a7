// controls/frame: the housekeeping members every control of the family offers (VxCont, VxLineIn,
// VxPict, VxActCtrl, VxInvisibleCont), reached by name through Qt's meta-object system. A control
// that lacks one is skipped by a by-name caller.
//
//   TerminateControl()       Q_INVOKABLE, all five; releases the references and hooks the control
//                            holds. It may run twice (the window's sweep, then the control's own
//                            destruction) and must leave the same released state the second time.
//   AboutBox()               all but VxInvisibleCont; calls ShowControlAbout with the class name.
//   RedrawControl()          VxCont, VxLineIn, VxPict.
//   CTLClassName             read-only text property, all five: the control's class name.
//   CTLUseLng                int32 property, persisted (VxCont 1, VxLineIn 0, VxPict 1).
//   CTLGetLngPropertyType    read-only int32 property, a LngPropertyType value.
#pragma once

#include <cstdint>

namespace VxControlProtocol {
constexpr const char *TerminateControl = "TerminateControl";
constexpr const char *AboutBox = "AboutBox";
constexpr const char *RedrawControl = "RedrawControl";
constexpr const char *CTLClassName = "CTLClassName";
constexpr const char *CTLUseLng = "CTLUseLng";
constexpr const char *CTLGetLngPropertyType = "CTLGetLngPropertyType";
} // namespace VxControlProtocol

// What CTLGetLngPropertyType returns: an index into the list of language property types. The
// list's other entries belong to controls outside this program.
namespace LngPropertyType {
constexpr int32_t UCTL_LNG_PROP_NONE = 0;    // VxPict, VxActCtrl, VxInvisibleCont
constexpr int32_t UCTL_LNG_PROP_LINEIN = 2;  // VxLineIn
constexpr int32_t UCTL_LNG_PROP_CONTAIN = 5; // VxCont
} // namespace LngPropertyType
