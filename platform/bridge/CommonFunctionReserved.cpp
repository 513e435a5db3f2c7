// Places kept in the bridge's order for operations that nothing calls; the
// ones that answer a number answer 0.
#include "platform/bridge/CommonFunction.h"

// Each reserved member is virtual and not pure, so it needs a definition, even an empty one, or
// the class's virtual table cannot be linked.
void CommonFunction::reserved01() {}
void CommonFunction::reserved02() {}
// The header declares an int return, so the body has to return a value.
int CommonFunction::reserved03()
{
    return 0;
}
void CommonFunction::reserved04() {}
void CommonFunction::reserved05() {}
void CommonFunction::reserved06() {}
void CommonFunction::reserved07() {}
void CommonFunction::reserved08() {}
void CommonFunction::reserved09() {}
void CommonFunction::reserved10() {}
void CommonFunction::reserved11() {}
void CommonFunction::reserved12() {}
void CommonFunction::reserved13() {}
void CommonFunction::reserved14() {}
// reserved15 is the only int member among reserved09 to reserved27, which follow the in-app
// browser operations in the header.
int CommonFunction::reserved15()
{
    return 0;
}
void CommonFunction::reserved16() {}
void CommonFunction::reserved17() {}
void CommonFunction::reserved18() {}
void CommonFunction::reserved19() {}
void CommonFunction::reserved20() {}
void CommonFunction::reserved21() {}
void CommonFunction::reserved22() {}
void CommonFunction::reserved23() {}
void CommonFunction::reserved24() {}
void CommonFunction::reserved25() {}
void CommonFunction::reserved26() {}
void CommonFunction::reserved27() {}
// reserved28 sits between the interstitial and platform banner operations in the header, but its
// body is kept here with the others.
void CommonFunction::reserved28() {}
void CommonFunction::reserved29() {}
void CommonFunction::reserved30() {}
void CommonFunction::reserved31() {}
void CommonFunction::reserved32() {}
void CommonFunction::reserved33() {}
void CommonFunction::reserved34() {}
void CommonFunction::reserved35() {}
void CommonFunction::reserved36() {}
void CommonFunction::reserved37() {}
void CommonFunction::reserved38() {}
void CommonFunction::reserved39() {}
int CommonFunction::reserved40()
{
    return 0;
}
void CommonFunction::reserved41() {}
void CommonFunction::reserved42() {}
// reserved43 to reserved54 follow the MRAID banner operations in the header's order.
void CommonFunction::reserved43() {}
void CommonFunction::reserved44() {}
int CommonFunction::reserved45()
{
    return 0;
}
void CommonFunction::reserved46() {}
int CommonFunction::reserved47()
{
    return 0;
}
void CommonFunction::reserved48() {}
void CommonFunction::reserved49() {}
void CommonFunction::reserved50() {}
void CommonFunction::reserved51() {}
int CommonFunction::reserved52()
{
    return 0;
}
void CommonFunction::reserved53() {}
int CommonFunction::reserved54()
{
    return 0;
}
