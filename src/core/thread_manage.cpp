#include "core/thread_manage.h"

#include <pthread.h>

#include "core/logger.h"

int CThreadManage::CreateThread(int count) {
  int started = 0;
  for (int i = 0; i < count; ++i) {
    CThreadManage* threadsOwn = Ref<CThreadManage>(this).Detach();
    ++running_;
    pthread_t thread{};
    if (const int error = pthread_create(&thread, nullptr, _thread, threadsOwn); error != 0) {
      GetLogger().log(LogLevel::Error, "CreateThread failed(%d).", error);
      --running_;
      Ref<CThreadManage>::Adopt(threadsOwn);
      continue;
    }
    pthread_detach(thread);
    ++started;
  }
  return started;
}

void* CThreadManage::_thread(void* manager) {
  const auto self = Ref<CThreadManage>::Adopt(static_cast<CThreadManage*>(manager));
  self->DoWorkThread();
  self->OnExitCurrentThread();
  return nullptr;
}
