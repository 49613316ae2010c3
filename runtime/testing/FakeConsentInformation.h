#pragma once
// Test stand-in for the ad network's consent form: records every call; answers on the next
// frame as scripted (or waits, Held, for the test's fire...()). A dismissal writes `answer`
// into the shared defaults of the application services it was given.
#include "runtime/plugins/ConsentInformation.h"
#include "runtime/storage/Value.h"

#include <memory>
#include <vector>

namespace rt {
class ApplicationServices;
}

namespace rt::testing {

enum class FakeAnswer { Succeed, Fail, Held };

class FakeConsentInformation final : public rt::ConsentInformation {
public:
    explicit FakeConsentInformation(std::weak_ptr<rt::ApplicationServices> applicationServices = {})
        : m_applicationServices(std::move(applicationServices)) {}

    bool supported = true;
    rt::ConsentStatus status = rt::ConsentStatus::NotRequired;   // What consentStatus() answers.
    bool formAvailable = true;
    FakeAnswer updateAnswer = FakeAnswer::Succeed;
    FakeAnswer loadAnswer = FakeAnswer::Succeed;
    bool dismissOnShow = true;   // showForm() is dismissed on the next frame.
    rt::Value answer = rt::Value::object();                       // IAB TCF keys written on dismissal.
    rt::ConsentStatus statusAfterDismissal = rt::ConsentStatus::Obtained;
    int errorCode = 1;
    std::string errorMessage = "fake failure";

    std::vector<std::string> calls;   // "requestInfoUpdate", "loadForm", "showForm".
    std::vector<rt::ConsentRequestParameters> requests;

    int count(std::string_view call) const;
    void fireInfoUpdateSuccess();
    void fireInfoUpdateFailure();
    void fireFormLoadSuccess();
    void fireFormLoadFailure();
    void fireFormDismissed();   // Writes the answer and sets statusAfterDismissal first.

    bool isSupported() const override { return supported; }
    void requestInfoUpdate(const rt::ConsentRequestParameters& parameters) override;
    bool isConsentFormAvailable() const override { return formAvailable; }
    rt::ConsentStatus consentStatus() const override { return status; }
    void loadForm() override;
    void showForm() override;

private:
    std::weak_ptr<rt::ApplicationServices> m_applicationServices;
};

} // namespace rt::testing
