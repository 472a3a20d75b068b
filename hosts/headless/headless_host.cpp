#include "hosts/headless/headless_host.h"

#include <algorithm>

#include "platform/cursor_jiggle.h"
#include "platform/message_loop_turn.h"
#include "platform/window_frame.h"

namespace kvelo {

HeadlessHost::HeadlessHost(int width, int height, double scale)
    : pixels_(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), clBlack) {
  screen_.Attach(pixels_.data(), width, height, width, scale);
}

void HeadlessHost::Resize(int width, int height, double scale) {
  pixels_.assign(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), clBlack);
  screen_.Attach(pixels_.data(), width, height, width, scale);
  for (TForm* form : full_screen_) {
    form->Surface.Attach(pixels_.data(), width, height, width, scale);
    form->FormResize();
  }
}

void HeadlessHost::Tick(TApplication& application) {
  const int64_t next = application.NextTimerDue();
  now_ = next > now_ ? next : now_ + 1;
  application.FireDueTimers(now_);
}

void HeadlessHost::RunTicks(TApplication& application, long ticks) {
  for (long i = 0; i < ticks && !application.Terminated(); ++i) Tick(application);
}

void HeadlessHost::Wake(TApplication& application) {
  int64_t wake = NextWake(application, SkipQuietTicks ? WakeFor::FiringThatDraws : WakeFor::EveryFiring);
  if (!input_.empty() && (wake < 0 || input_.front().At < wake)) wake = input_.front().At;
  now_ = wake > now_ ? wake : now_ + 1;
  while (!input_.empty() && input_.front().At <= now_ && !application.Terminated()) {
    const std::function<void()> event = std::move(input_.front().Event);
    input_.erase(input_.begin());
    event();
  }
  if (!application.Terminated()) application.FireDueTimers(now_);
}

void HeadlessHost::QueueInput(int64_t at, std::function<void()> event) {
  auto it = input_.begin();
  while (it != input_.end() && it->At <= at) ++it;
  input_.insert(it, {at, std::move(event)});
}

void HeadlessHost::ShowForm(TForm& form) {
  if (form.WindowState == TWindowState::wsMaximized) {
    form.Surface.Attach(pixels_.data(), screen_.DeviceWidth(), screen_.DeviceHeight(), screen_.DeviceWidth(),
                        screen_.Scale());
    form.Surface.TrackDamage(&form.Damage);
    if (std::find(full_screen_.begin(), full_screen_.end(), &form) == full_screen_.end()) full_screen_.push_back(&form);
  } else if (form.WindowState == TWindowState::wsNormal && !form.Surface.IsAttached()) {
    // A dialog gets a surface of its own, the size of its client area.
    const TSize client = ClientSizeFor(form);
    form.Surface.SetSize(client.Width, client.Height);
    form.FormPaint();
  }
}

void HeadlessHost::HideForm(TForm&) {}

void HeadlessHost::DestroyForm(TForm& form) { std::erase(full_screen_, &form); }

void HeadlessHost::RunMessageLoop(TApplication& application) {
  for (long i = 0; i < MessageLoopTickLimit && !application.Terminated(); ++i) Wake(application);
}

void HeadlessHost::RunModalLoop(TApplication&, TForm& form) {
  ++ShownModalCount;
  if (OnModal) OnModal(form);
  if (form.ModalResult == 0) form.ModalResult = 2;
}

void HeadlessHost::Present(TForm& form) { form.Damage.Clear(); }

void HeadlessHost::KeepDisplayAwake() {
  ++AwakeRequests;
  if (!AwakeByCursorJiggle) return;
  JiggleCursor([this] { return cursor_; },
               [this](TPoint position) {
                 cursor_ = position;
                 if (RecordCursorMoves) CursorMoves.push_back(position);
               });
}

}  // namespace kvelo
