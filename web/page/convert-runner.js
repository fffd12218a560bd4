// Runs the page's conversions in a worker (convert-worker.js), one at a
// time: a new run or cancel() ends the one under way by ending its worker,
// since the engine cannot be interrupted inside a conversion. Where the
// browser gives a page no worker (a page opened straight from disk, in
// some browsers), the conversion runs in the page instead and cannot be
// cancelled.
(function () {
  'use strict';

  const kit = window.OrdwellPage;
  const WORKER_SCRIPT = 'convert-worker.js';

  // Why a run's promise was rejected without an error of the engine's.
  class Stopped extends Error {
    constructor(reason) {
      super(reason);
      this.reason = reason; // 'cancelled' or 'superseded'
    }
  }

  class ConvertRunner {
    constructor() {
      this.worker = null;
      this.workerReady = false;
      this.inPage = false;
      this.job = null;
      this.nextId = 1;
    }

    // Loads a worker ahead of the first run, so that it starts at once.
    warmUp() {
      if (!this.worker && !this.inPage) this.spawn();
    }

    spawn() {
      try {
        this.worker = new Worker(WORKER_SCRIPT);
      } catch (e) {
        this.inPage = true;
        this.worker = null;
        return;
      }
      this.workerReady = false;
      const worker = this.worker;
      worker.addEventListener('message', (event) => this.received(worker, event.data));
      worker.addEventListener('error', (event) => {
        event.preventDefault();
        this.failed(worker, event.message || 'the worker stopped');
      });
    }

    // Whether cancel() can stop a run.
    get cancellable() {
      return !this.inPage;
    }

    get busy() {
      return this.job !== null;
    }

    // input: bytes; fields: the Options form; onSortProgress(placed, total),
    // if given, follows a long sort in the worker. Resolves with the result
    // of Engine.convertWith; rejects with a Stopped when cancelled or
    // replaced by a newer run.
    run(input, fields, noteLimit, onSortProgress) {
      this.stop('superseded');
      return new Promise((resolve, reject) => {
        const job = { id: this.nextId++, input, fields, noteLimit, onSortProgress, resolve, reject };
        this.job = job;
        this.warmUp();
        if (this.inPage) {
          this.runInPage(job);
        } else {
          this.worker.postMessage({ id: job.id, input, fields, noteLimit });
        }
      });
    }

    cancel() {
      this.stop('cancelled');
    }

    stop(reason) {
      const job = this.job;
      if (!job) return;
      this.job = null;
      if (this.worker) {
        this.worker.terminate();
        this.worker = null;
      }
      job.reject(new Stopped(reason));
    }

    // In the page: after a pause, so that the progress line is drawn first.
    runInPage(job) {
      setTimeout(() => {
        if (this.job !== job) return;
        const engine = window.ordwell.engine();
        const settings = engine.settingsFromFields(job.fields);
        this.job = null;
        try {
          const refusal = engine.refusal(job.input);
          if (refusal) throw new Error(refusal);
          job.resolve(engine.convertWith(settings, job.input, job.noteLimit));
        } catch (error) {
          job.reject(error);
        } finally {
          settings.dispose();
        }
      }, 0);
    }

    received(worker, message) {
      if (worker !== this.worker) return;
      if (message.type === 'ready') {
        this.workerReady = true;
        return;
      }
      const job = this.job;
      if (!job || message.id !== job.id) return;
      if (message.type === 'progress') {
        if (job.onSortProgress) job.onSortProgress(message.placed, message.total);
        return;
      }
      this.job = null;
      if (message.type === 'done') {
        job.resolve(message.result);
      } else {
        job.reject(new Error(message.message));
      }
    }

    // A worker that fails before it has loaded the engine will never run
    // anything: from now on conversions run in the page.
    failed(worker, message) {
      if (worker !== this.worker) return;
      const job = this.job;
      worker.terminate();
      this.worker = null;
      if (!this.workerReady) {
        this.inPage = true;
        if (job) this.runInPage(job);
        return;
      }
      this.job = null;
      if (job) job.reject(new Error(message));
    }
  }

  kit.ConvertRunner = ConvertRunner;
  kit.Stopped = Stopped;
})();
