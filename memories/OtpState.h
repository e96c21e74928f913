#pragma once
// The OTP programming mode of the older program, chosen with its "Auto"/"Manu" button. The OTP
// programming owns it; the others read it.
namespace Tavrik::Memories {

struct OtpState
{
    bool f_OTPTextButtom = false;
};

} // namespace Tavrik::Memories
