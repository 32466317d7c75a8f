#include "platform/MetafileDeviceContext.h"

#include <algorithm>
#include <cmath>

namespace brivo {

namespace {

// Saving without restoring could otherwise grow the stack with every record.
constexpr size_t MaxSavedStates = 1024;

// The device this player draws on has 96 pixels to the inch.
constexpr double DevicePixelsPerInch = 96.0;

// Logical units per inch of the fixed map modes; 0 for the others.
double unitsPerInch(quint16 mapMode)
{
    switch (mapMode) {
    case wmf::MapLoMetric: return 254.0;   // 0.1 mm
    case wmf::MapHiMetric: return 2540.0;  // 0.01 mm
    case wmf::MapLoEnglish: return 100.0;  // 0.01 inch
    case wmf::MapHiEnglish: return 1000.0; // 0.001 inch
    case wmf::MapTwips: return 1440.0;
    default: return 0.0;
    }
}

// Device coordinates far outside any picture only cost time and risk overflow.
constexpr double DeviceLimit = 1.0e6;

// A zero extent would divide by zero; the records that set one are refused,
// and a frame without size never gets this far, but stay safe regardless.
double ratio(int device, int logical) { return double(device) / (logical == 0 ? 1 : logical); }

int toGrid(double v) { return static_cast<int>(std::lround(std::clamp(v, -DeviceLimit, DeviceLimit))); }

} // namespace

MetafileDeviceContext::MetafileDeviceContext(QPoint windowOrg, QSize windowExt, const QRect &viewport)
{
    state.windowOrg = windowOrg;
    state.windowExt = windowExt;
    state.viewportOrg = viewport.topLeft();
    state.viewportExt = viewport.size();
}

double MetafileDeviceContext::scaleX() const
{
    const double fixed = unitsPerInch(state.mapMode);
    if (fixed > 0)
        return DevicePixelsPerInch / fixed;
    if (state.mapMode != wmf::MapIsotropic && state.mapMode != wmf::MapAnisotropic)
        return 1.0; // text mode: one unit is one pixel
    const double sx = ratio(state.viewportExt.width(), state.windowExt.width());
    if (state.mapMode == wmf::MapIsotropic) {
        const double sy = ratio(state.viewportExt.height(), state.windowExt.height());
        return std::copysign(std::min(std::abs(sx), std::abs(sy)), sx);
    }
    return sx;
}

double MetafileDeviceContext::scaleY() const
{
    const double fixed = unitsPerInch(state.mapMode);
    if (fixed > 0)
        return -DevicePixelsPerInch / fixed; // the fixed modes count y upwards
    if (state.mapMode != wmf::MapIsotropic && state.mapMode != wmf::MapAnisotropic)
        return 1.0;
    const double sy = ratio(state.viewportExt.height(), state.windowExt.height());
    if (state.mapMode == wmf::MapIsotropic) {
        const double sx = ratio(state.viewportExt.width(), state.windowExt.width());
        return std::copysign(std::min(std::abs(sx), std::abs(sy)), sy);
    }
    return sy;
}

QPointF MetafileDeviceContext::toDeviceF(QPointF logical) const
{
    return QPointF((logical.x() - state.windowOrg.x()) * scaleX() + state.viewportOrg.x(),
                   (logical.y() - state.windowOrg.y()) * scaleY() + state.viewportOrg.y());
}

QPoint MetafileDeviceContext::toDevice(QPointF logical) const
{
    const QPointF d = toDeviceF(logical);
    return QPoint(toGrid(d.x()), toGrid(d.y()));
}

double MetafileDeviceContext::deviceWidth(double logical) const
{
    return std::min(std::abs(logical * scaleX()), DeviceLimit);
}

double MetafileDeviceContext::deviceHeight(double logical) const
{
    return std::min(std::abs(logical * scaleY()), DeviceLimit);
}

void MetafileDeviceContext::save()
{
    if (saved_.size() < MaxSavedStates)
        saved_.push_back(state);
}

bool MetafileDeviceContext::restore(int which)
{
    const int count = savedCount();
    const int index = which < 0 ? count + which : which - 1;
    if (which == 0 || index < 0 || index >= count)
        return false;
    state = saved_[static_cast<size_t>(index)];
    saved_.resize(static_cast<size_t>(index));
    return true;
}

} // namespace brivo
